#ifndef TESTS_SUPPORT_CHILD_PROCESS_H_
#define TESTS_SUPPORT_CHILD_PROCESS_H_

#include <string>
#include <vector>

namespace testsupport {

// How the child's surroundings are set up.
struct ChildSetup {
  bool close_stdin = false;        // the child starts without standard input
  bool close_stdout_early = false;  // the reader of standard output goes away at once
  bool sigpipe_ignored = false;    // the child inherits SIGPIPE ignored
  bool sigpipe_blocked = false;    // the child inherits SIGPIPE blocked
};

struct ChildResult {
  std::string out;
  std::string err;
  int wait_status = 0;  // as waitpid gives it
};

// Runs `path` with the argument list `argv` (argv[0] included, any text),
// feeds it `input` on a pipe and collects both output pipes until the child
// ends. Standard output's pipe is closed before any input is sent when the
// setup asks so.
ChildResult RunChild(const std::string& path, const std::vector<std::string>& argv,
                     const std::string& input, const ChildSetup& setup = {});

}  // namespace testsupport

#endif  // TESTS_SUPPORT_CHILD_PROCESS_H_
