/*
 * Starts one child with posix_spawn, its standard streams set up by file actions, and waits with
 * wait4, which gives the exit status and the child's resource usage in one call. A steady clock is
 * read before the spawn and after the wait, so the time includes starting the process.
 */
#include "bench/child_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>

extern char** environ;

namespace bench {
namespace {

// ru_maxrss counts bytes on macOS and kilobytes elsewhere.
int64_t MaxRssBytes(const rusage& usage) {
#if defined(__APPLE__)
  return usage.ru_maxrss;
#else
  // Widened before the multiplication: 2,048 kilobytes become 2,097,152 bytes.
  return static_cast<int64_t>(usage.ru_maxrss) * 1024;
#endif
}

}  // namespace

std::optional<ChildRun> RunChild(const std::string& program, const std::vector<std::string>& args,
                                 const std::string& input_path) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input_path.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  // The pointers borrow from args, and the list must end in a null pointer.
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return std::nullopt;

  int status = 0;
  rusage usage = {};
  // A signal can interrupt the wait while the child still runs, so EINTR waits again.
  while (wait4(pid, &status, 0, &usage) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  // Death by a signal fails WIFEXITED, so that run gives no numbers either.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return ChildRun{seconds.count(), MaxRssBytes(usage)};
}

}  // namespace bench
