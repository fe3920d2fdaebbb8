/*
 * Quotes text by sorting each character, in a fixed order of tests, into a short escape, a hex
 * escape or its own bytes.
 */
#include "platform/quote.h"

#include <unicode/uchar.h>

#include <cstdint>
#include <cstdio>

#include "platform/utf8.h"

namespace platform {
namespace {

// The blank is tested by itself because its category, space separator, is not in the mask; this
// keeps U+00A0 and U+2028 unprintable.
bool IsPrintable(UChar32 c) {
  constexpr uint32_t kPrintable =
      U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK | U_GC_P_MASK | U_GC_S_MASK;
  return c == ' ' || (U_GET_GC_MASK(c) & kPrintable) != 0;
}

void AppendHex(std::string& out, const char* prefix, int digits, uint32_t value) {
  // The longest result, \U with 8 digits, takes 10 characters and the final zero.
  char text[16];
  std::snprintf(text, sizeof text, "%s%0*x", prefix, digits, value);
  out += text;
}

// The escape of an ASCII control or quoting character, or nullptr.
const char* ShortEscape(UChar32 c) {
  switch (c) {
    case '"':
      return "\\\"";
    case '\\':
      return "\\\\";
    case '\a':
      return "\\a";
    case '\b':
      return "\\b";
    case '\f':
      return "\\f";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    case '\v':
      return "\\v";
    default:
      return nullptr;
  }
}

}  // namespace

std::string Quote(std::string_view text) {
  std::string out = "\"";
  ForEachCharacter(text, [&out](std::string_view bytes, int32_t c) {
    if (c < 0) {
      AppendHex(out, "\\x", 2, static_cast<uint8_t>(bytes[0]));
    } else if (const char* escape = ShortEscape(c)) {
      out += escape;
    } else if (c < 0x20) {
      AppendHex(out, "\\x", 2, c);
    } else if (IsPrintable(c)) {
      out.append(bytes);
    } else if (c <= 0xFFFF) {
      AppendHex(out, "\\u", 4, c);
    } else {
      AppendHex(out, "\\U", 8, c);
    }
  });
  out += '"';
  return out;
}

}  // namespace platform
