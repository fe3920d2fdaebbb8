/*
 * Turns the last element of a package path into a package name in two steps: a
 * character-by-character cleanup, then a check on the cleaned result that may put an underscore in
 * front.
 */
#include "platform/plugin/settings/package_name.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/slash_path.h"
#include "platform/utf8.h"

namespace plugin {
namespace {

constexpr std::array<std::string_view, 25> kReservedWords = {
    "break",  "case",        "chan", "const",   "continue", "default", "defer",
    "else",   "fallthrough", "for",  "func",    "go",       "goto",    "if",
    "import", "interface",   "map",  "package", "range",    "return",  "select",
    "struct", "switch",      "type", "var",
};

bool IsLetter(UChar32 c) { return (U_GET_GC_MASK(c) & U_GC_L_MASK) != 0; }
bool IsDecimalDigit(UChar32 c) { return (U_GET_GC_MASK(c) & U_GC_ND_MASK) != 0; }

// The element with each character that is neither letter nor decimal digit
// replaced by "_"; also tells whether the first character is a letter.
std::string Sanitize(std::string_view element, bool* begins_with_letter) {
  std::string name;
  *begins_with_letter = false;
  bool first = true;
  platform::ForEachCharacter(element, [&](std::string_view bytes, int32_t c) {
    // A negative c marks a byte that is not valid UTF-8; the test keeps it out of the ICU lookup
    // and sends it to the "_" branch.
    const bool letter = c >= 0 && IsLetter(c);
    if (first) *begins_with_letter = letter;
    first = false;
    if (letter || (c >= 0 && IsDecimalDigit(c))) {
      // The original bytes are copied, so a multi-byte letter passes through unchanged.
      name.append(bytes);
    } else {
      name += '_';
    }
  });
  return name;
}

}  // namespace

std::string PackageNameFromPath(std::string_view package_path) {
  bool begins_with_letter;
  const std::string name = Sanitize(platform::Base(package_path), &begins_with_letter);
  // Matched after the cleanup and by exact case: "go" is reserved, "Func" is not.
  const bool reserved =
      std::find(kReservedWords.begin(), kReservedWords.end(), name) != kReservedWords.end();
  // "-x" was cleaned to "_x" and still gains an underscore, as its first character was no letter:
  // "__x".
  return reserved || !begins_with_letter ? "_" + name : name;
}

}  // namespace plugin
