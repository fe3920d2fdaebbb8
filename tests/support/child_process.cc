/*
 * Starts a program with pipes for its standard streams, serves those pipes from one poll loop in
 * the calling thread until they are all closed, and only then reaps the child. A single loop is
 * needed because a child can stop reading its input while its own output pipe is full, and a
 * caller blocked on writing would then stall both sides. A descriptor of -1 means closed: CloseFd
 * sets it, poll skips it and the loop's condition counts it as done.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

extern char** environ;

namespace testsupport {
namespace {

[[noreturn]] void Fail(const char* what) {
  std::perror(what);
  std::abort();
}

struct Pipe {
  int read = -1;
  int write = -1;
};

Pipe MakePipe() {
  int fds[2];
  if (pipe(fds) != 0) Fail("pipe");
  // Close-on-exec keeps these descriptors out of the child, while the copies dup2 puts on 0, 1 and
  // 2 lose the flag and stay open. A child holding its own copy of in.write would never see its
  // input end.
  for (int fd : fds) fcntl(fd, F_SETFD, FD_CLOEXEC);
  return {fds[0], fds[1]};
}

void CloseFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

pid_t Spawn(const std::string& path, const std::vector<std::string>& argv, const ChildSetup& setup,
            const Pipe& in, const Pipe& out, const Pipe& err) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (setup.close_stdin) {
    posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
  } else {
    posix_spawn_file_actions_adddup2(&actions, in.read, STDIN_FILENO);
  }
  if (setup.close_stdout) {
    posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
  } else if (setup.stdout_full) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
  }
  posix_spawn_file_actions_adddup2(&actions, err.write, STDERR_FILENO);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t pipe_only;
  sigemptyset(&pipe_only);
  sigaddset(&pipe_only, SIGPIPE);
  sigset_t none;
  sigemptyset(&none);
  // RunChild has set SIGPIPE to ignored, and that survives exec, so the default must be restored
  // here unless the setup wants it ignored.
  posix_spawnattr_setsigdefault(&attributes, setup.sigpipe_ignored ? &none : &pipe_only);
  posix_spawnattr_setsigmask(&attributes, setup.sigpipe_blocked ? &pipe_only : &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  pid_t pid;
  const int error = posix_spawn(&pid, path.c_str(), &actions, &attributes, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) {
    // posix_spawn returns its error number, but perror reads errno.
    errno = error;
    Fail(path.c_str());
  }
  return pid;
}

void SetNonBlocking(int fd) {
  if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) != 0) Fail("fcntl");
}

// Appends what `fd` has to *text, at most `limit` bytes; closes it at its end.
void Drain(int& fd, std::string* text, size_t limit = 1 << 16) {
  char chunk[1 << 16];
  // One read per call, since poll vouches only for the first not blocking. An interrupted read
  // leaves the descriptor open for the next round.
  const ssize_t n = read(fd, chunk, std::min(limit, sizeof chunk));
  if (n > 0) {
    text->append(chunk, static_cast<size_t>(n));
  } else if (n == 0 || errno != EINTR) {
    CloseFd(fd);
  }
}

}  // namespace

ChildResult RunChild(const std::string& path, const std::vector<std::string>& argv,
                     const std::string& input, const ChildSetup& setup) {
  using Clock = std::chrono::steady_clock;
  constexpr auto kInputPause = std::chrono::milliseconds(200);
  constexpr size_t kSlowReadSize = 4096;
  constexpr auto kSlowReadPause = std::chrono::milliseconds(1);

  // The child may go away before taking all its input; the write then fails
  // instead of ending this process.
  signal(SIGPIPE, SIG_IGN);

  Pipe in = MakePipe();
  Pipe out = MakePipe();
  Pipe err = MakePipe();
  if (setup.stdin_nonblocking) SetNonBlocking(in.read);
  if (setup.stderr_nonblocking) SetNonBlocking(err.write);
  const pid_t pid = Spawn(path, argv, setup, in, out, err);
  // While this process holds the child's ends, the output pipes never report their end and writing
  // to a departed child does not fail.
  CloseFd(in.read);
  CloseFd(out.write);
  CloseFd(err.write);
  if (setup.close_stdout_early) CloseFd(out.read);
  if (setup.close_stderr_early) CloseFd(err.read);
  // A write larger than the room in the pipe now returns a short count instead of blocking.
  SetNonBlocking(in.write);

  ChildResult result;
  size_t sent = 0;
  // Where the writer pauses, and until when once it has got there.
  const size_t pause_at = setup.input_pauses ? input.size() / 2 : input.size();
  std::optional<Clock::time_point> resume;
  if (input.empty()) CloseFd(in.write);
  while (in.write >= 0 || out.read >= 0 || err.read >= 0) {
    const Clock::duration left = resume ? *resume - Clock::now() : Clock::duration::zero();
    const bool pausing = left > Clock::duration::zero();
    // Rounded up, so that 0.4 ms left waits 1 ms rather than spinning on a timeout of 0.
    const int timeout =
        pausing ? static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count()) : -1;
    pollfd fds[3] = {
        {pausing ? -1 : in.write, POLLOUT, 0}, {out.read, POLLIN, 0}, {err.read, POLLIN, 0}};
    if (poll(fds, 3, timeout) < 0) {
      if (errno == EINTR) continue;
      Fail("poll");
    }
    if (fds[0].revents != 0) {
      // With pauses and 10 bytes of input, writes stop at byte 5, the pipe sits out of poll for
      // 200 ms, then bytes 5 to 9 follow.
      const size_t end = sent < pause_at ? pause_at : input.size();
      const ssize_t n = write(in.write, input.data() + sent, end - sent);
      if (n > 0) sent += static_cast<size_t>(n);
      if (setup.input_pauses && sent == pause_at && !resume) resume = Clock::now() + kInputPause;
      if ((n < 0 && errno != EAGAIN && errno != EINTR) || sent == input.size()) {
        CloseFd(in.write);
      }
    }
    if (fds[1].revents != 0) Drain(out.read, &result.out);
    if (fds[2].revents != 0) {
      if (setup.stderr_read_slowly) {
        Drain(err.read, &result.err, kSlowReadSize);
        // The sleep holds up the whole loop, so input and standard output wait too.
        std::this_thread::sleep_for(kSlowReadPause);
      } else {
        Drain(err.read, &result.err);
      }
    }
  }
  while (waitpid(pid, &result.wait_status, 0) < 0) {
    if (errno != EINTR) Fail("waitpid");
  }
  return result;
}

}  // namespace testsupport
