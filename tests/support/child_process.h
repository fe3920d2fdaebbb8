#ifndef TESTS_SUPPORT_CHILD_PROCESS_H_
#define TESTS_SUPPORT_CHILD_PROCESS_H_

#include <string>
#include <vector>

namespace testsupport {

// How the child's surroundings are set up.
struct ChildSetup {
  bool close_stdin = false;         // the child starts without standard input
  bool stdin_nonblocking = false;   // the child's standard input is non-blocking
  bool input_pauses = false;        // the writer pauses after half the input
  bool close_stdout = false;        // the child starts without standard output
  bool stdout_full = false;         // the child's standard output is /dev/full
  bool close_stdout_early = false;  // the reader of standard output goes away at once
  bool close_stderr_early = false;  // the reader of standard error goes away at once
  bool stderr_nonblocking = false;  // the child's standard error is non-blocking
  bool stderr_read_slowly = false;  // standard error is read a little at a time
  bool sigpipe_ignored = false;     // the child inherits SIGPIPE ignored
  bool sigpipe_blocked = false;     // the child inherits SIGPIPE blocked
};

struct ChildResult {
  std::string out;
  std::string err;
  int wait_status = 0;  // as waitpid gives it
};

// Runs `path` with the argument list `argv` (argv[0] included, any text),
// feeds it `input` on a pipe and collects both output pipes until the child
// ends, all as the setup asks. A reader that goes away early closes its pipe
// before any input is sent.
ChildResult RunChild(const std::string& path, const std::vector<std::string>& argv,
                     const std::string& input, const ChildSetup& setup = {});

}  // namespace testsupport

#endif  // TESTS_SUPPORT_CHILD_PROCESS_H_
