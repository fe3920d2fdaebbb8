#include "platform/plugin/fd_io.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace plugin {
namespace {

// Call it right after the failing call, before another can change errno.
std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

// After a call on fd failed with errno: nothing when the call may be made
// again (it was interrupted, or the non-blocking stream is now ready for
// `events`), else the error.
std::error_code RetryAfterFailure(int fd, short events) {
  if (errno == EINTR) return {};
  if (errno != EAGAIN && errno != EWOULDBLOCK) return LastError();
  pollfd ready = {fd, events, 0};
  while (poll(&ready, 1, -1) < 0) {
    if (errno != EINTR) return LastError();
  }
  return {};
}

// What is left of a regular file from fd's offset on; 0 for anything else.
size_t RegularFileRest(int fd) {
  struct stat status;
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return 0;
  const off_t offset = lseek(fd, 0, SEEK_CUR);
  return offset >= 0 && offset < status.st_size ? static_cast<size_t>(status.st_size - offset) : 0;
}

}  // namespace

std::error_code ReadAll(int fd, std::string* bytes) {
  bytes->reserve(bytes->size() + RegularFileRest(fd));
  char chunk[1 << 16];
  for (;;) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n > 0) {
      bytes->append(chunk, static_cast<size_t>(n));
    } else if (n == 0) {
      return {};
    } else if (const std::error_code error = RetryAfterFailure(fd, POLLIN)) {
      return error;
    }
  }
}

std::error_code WriteAll(int fd, std::string_view bytes) {
  for (;;) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n >= 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
      if (bytes.empty()) return {};
      if (n == 0) return std::make_error_code(std::errc::io_error);
    } else if (const std::error_code error = RetryAfterFailure(fd, POLLOUT)) {
      return error;
    }
  }
}

BrokenPipeIgnored::BrokenPipeIgnored() {
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ignoring_ = sigaction(SIGPIPE, &ignore, &previous_) == 0;
}

BrokenPipeIgnored::~BrokenPipeIgnored() {
  if (ignoring_) sigaction(SIGPIPE, &previous_, nullptr);
}

}  // namespace plugin
