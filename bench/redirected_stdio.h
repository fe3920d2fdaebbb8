#ifndef BENCH_REDIRECTED_STDIO_H_
#define BENCH_REDIRECTED_STDIO_H_

#include <string>

namespace bench {

// Puts a file on standard input and /dev/null on standard output and standard
// error for as long as it lives, so that code which reads fd 0 and writes
// fd 1 and fd 2 runs in-process as in a process of its own. Puts the original
// streams back at the end.
class RedirectedStdio {
 public:
  // Redirects nothing when the file or /dev/null cannot be opened.
  explicit RedirectedStdio(const std::string& input_path);
  RedirectedStdio(const RedirectedStdio&) = delete;
  RedirectedStdio& operator=(const RedirectedStdio&) = delete;
  ~RedirectedStdio();

  bool ok() const { return saved_[0] >= 0; }

  // Moves standard input back to the start of the file.
  void Rewind() const;

 private:
  int saved_[3] = {-1, -1, -1};
};

}  // namespace bench

#endif  // BENCH_REDIRECTED_STDIO_H_
