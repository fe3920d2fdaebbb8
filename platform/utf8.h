#ifndef PLATFORM_UTF8_H_
#define PLATFORM_UTF8_H_

#include <cstdint>
#include <functional>
#include <string_view>

namespace platform {

// Calls visit(bytes, code_point) for each character of text in order: each
// well-formed UTF-8 sequence with its code point, and each byte that is not
// part of one by itself with code point -1.
void ForEachCharacter(std::string_view text,
                      const std::function<void(std::string_view bytes, int32_t code_point)>& visit);

}  // namespace platform

#endif  // PLATFORM_UTF8_H_
