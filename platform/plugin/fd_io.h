#ifndef PLATFORM_PLUGIN_FD_IO_H_
#define PLATFORM_PLUGIN_FD_IO_H_

#include <string>
#include <string_view>
#include <system_error>

namespace plugin {

// Appends everything `fd` yields up to its end to *bytes, binary-safe and
// without a size limit; retries interrupted reads. An error code on failure.
std::error_code ReadAll(int fd, std::string* bytes);

// Writes all of `bytes` to `fd`, continuing after short and interrupted
// writes. An error code on failure, EPIPE included.
std::error_code WriteAll(int fd, std::string_view bytes);

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_FD_IO_H_
