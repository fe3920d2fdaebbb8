#ifndef PLATFORM_PLUGIN_FD_IO_H_
#define PLATFORM_PLUGIN_FD_IO_H_

#include <signal.h>

#include <string>
#include <string_view>
#include <system_error>

namespace plugin {

// The read and write loops of every stream. Both wait on a non-blocking
// stream until it is ready and retry interrupted calls.

// Appends everything `fd` yields up to its end to *bytes, binary-safe and
// without a size limit. From a regular file the rest of it is read into room
// made for it at once. An error code on failure.
[[nodiscard]] std::error_code ReadAll(int fd, std::string* bytes);

// Writes all of `bytes` to `fd`, continuing after short writes. Makes one
// write even for no bytes, so that a stream that takes nothing (closed, or a
// full device) still fails. An error code on failure, EPIPE included.
[[nodiscard]] std::error_code WriteAll(int fd, std::string_view bytes);

// Ignores SIGPIPE while it lives, so that writing to a stream whose reader
// has gone fails with EPIPE instead of ending the process; then puts the
// previous disposition back.
class BrokenPipeIgnored {
 public:
  BrokenPipeIgnored();
  BrokenPipeIgnored(const BrokenPipeIgnored&) = delete;
  BrokenPipeIgnored& operator=(const BrokenPipeIgnored&) = delete;
  ~BrokenPipeIgnored();

 private:
  struct sigaction previous_ = {};
  bool ignoring_ = false;
};

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_FD_IO_H_
