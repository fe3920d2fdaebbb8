/*
 * Splits text into well-formed UTF-8 characters and stray bytes, using ICU to decode.
 */
#include "platform/utf8.h"

#include <unicode/utf8.h>

namespace platform {

void ForEachCharacter(
    std::string_view text,
    const std::function<void(std::string_view bytes, int32_t code_point)>& visit) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const int32_t length = static_cast<int32_t>(text.size());
  int32_t i = 0;
  while (i < length) {
    const int32_t start = i;
    UChar32 c;
    U8_NEXT(bytes, i, length, c);
    if (c >= 0) {
      visit(text.substr(start, i - start), c);
      continue;
    }
    // U8_NEXT may step over several malformed bytes at once; they are handed out one by one.
    for (int32_t b = start; b < i; ++b) visit(text.substr(b, 1), -1);
  }
}

}  // namespace platform
