#ifndef PLATFORM_QUOTE_H_
#define PLATFORM_QUOTE_H_

#include <string>
#include <string_view>

namespace platform {

// The text between double quotes, escaped so that it stays on one line and
// shows every byte: a backslash before " and \; \a \b \f \n \r \t \v for those
// controls; \xHH for other bytes below 0x20 and for each byte that is not part
// of valid UTF-8; \uHHHH (\UHHHHHHHH above U+FFFF) for other characters that
// are not printable. Printable: a Unicode letter, mark, number, punctuation or
// symbol, or the ASCII blank.
std::string Quote(std::string_view text);

}  // namespace platform

#endif  // PLATFORM_QUOTE_H_
