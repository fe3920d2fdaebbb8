#include "platform/plugin/process.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/plugin/fd_io.h"

namespace plugin {
namespace {

// Ends the process by SIGPIPE with its default action; returns only if the
// signal could not be delivered.
void RaiseBrokenPipe() {
  signal(SIGPIPE, SIG_DFL);
  sigset_t pipe_only;
  sigemptyset(&pipe_only);
  sigaddset(&pipe_only, SIGPIPE);
  // The default action must be back and the signal unblocked before it is raised: an ignored
  // SIGPIPE would be dropped, a blocked one would stay pending.
  sigprocmask(SIG_UNBLOCK, &pipe_only, nullptr);
  raise(SIGPIPE);
}

std::error_code WriteStandardOutput(std::string_view bytes) {
  const std::error_code error = WriteAll(STDOUT_FILENO, bytes);
  // Other write errors, and a broken pipe whose signal did not end the process, go back to the
  // caller.
  if (error == std::errc::broken_pipe) RaiseBrokenPipe();
  return error;
}

}  // namespace

RunStreams ProcessStreams() {
  return RunStreams{
      .read_input = [](std::string* bytes) { return ReadAll(STDIN_FILENO, bytes); },
      .write_output = WriteStandardOutput,
      .write_error =
          [](std::string_view text) {
            // Nothing is left to tell of a report that cannot be written.
            const BrokenPipeIgnored ignoring;
            static_cast<void>(WriteAll(STDERR_FILENO, text));
          },
  };
}

void RunProcess(int argc, char** argv, const GenerateFunc& generate) {
  const std::vector<std::string> args(argv, argv + argc);
  // std::exit destroys no object of this frame: the request and its views
  // stay, still reachable, until the process ends.
  InputRequest request;
  std::exit(RunOn(request, args, ProcessStreams(), generate));
}

}  // namespace plugin
