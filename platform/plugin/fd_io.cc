/*
 * Loops over POSIX read and write until the input ends or the bytes run out, turning errno into an
 * error code.
 */
#include "platform/plugin/fd_io.h"

#include <unistd.h>

#include <cerrno>

namespace plugin {
namespace {

// Call it right after the failing call, before another can change errno.
std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

}  // namespace

std::error_code ReadAll(int fd, std::string* bytes) {
  char chunk[1 << 16];
  for (;;) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n > 0) {
      bytes->append(chunk, static_cast<size_t>(n));
    } else if (n == 0) {
      return {};
    } else if (errno != EINTR) {
      return LastError();
    }
  }
}

std::error_code WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
    } else if (n == 0) {
      // Retrying a write that takes nothing could loop forever.
      return std::make_error_code(std::errc::io_error);
    } else if (errno != EINTR) {
      return LastError();
    }
  }
  return {};
}

}  // namespace plugin
