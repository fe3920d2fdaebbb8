#include "platform/plugin/package_name.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/slash_path.h"

namespace plugin {
namespace {

constexpr std::array<std::string_view, 25> kReservedWords = {
    "break", "case", "chan", "const", "continue", "default", "defer",
    "else", "fallthrough", "for", "func", "go", "goto", "if", "import",
    "interface", "map", "package", "range", "return", "select", "struct",
    "switch", "type", "var",
};

bool IsLetter(UChar32 c) { return (U_GET_GC_MASK(c) & U_GC_L_MASK) != 0; }
bool IsDecimalDigit(UChar32 c) { return (U_GET_GC_MASK(c) & U_GC_ND_MASK) != 0; }

// The element with each character that is neither letter nor decimal digit
// replaced by "_"; also tells whether the first character is a letter.
std::string Sanitize(std::string_view element, bool* begins_with_letter) {
  std::string name;
  *begins_with_letter = false;
  const auto* bytes = reinterpret_cast<const uint8_t*>(element.data());
  const int32_t length = static_cast<int32_t>(element.size());
  int32_t i = 0;
  while (i < length) {
    const int32_t start = i;
    UChar32 c;
    U8_NEXT(bytes, i, length, c);
    if (start == 0) *begins_with_letter = c >= 0 && IsLetter(c);
    if (c >= 0 && (IsLetter(c) || IsDecimalDigit(c))) {
      name.append(element.substr(start, i - start));
    } else {
      name.append(c < 0 ? i - start : 1, '_');
    }
  }
  return name;
}

}  // namespace

std::string PackageNameFromPath(std::string_view package_path) {
  bool begins_with_letter;
  const std::string name = Sanitize(platform::Base(package_path), &begins_with_letter);
  const bool reserved =
      std::find(kReservedWords.begin(), kReservedWords.end(), name) != kReservedWords.end();
  // "2fast" becomes "_2fast"; "-x" is cleaned to "_x" and, its first character being no letter,
  // ends as "__x".
  return reserved || !begins_with_letter ? "_" + name : name;
}

}  // namespace plugin
