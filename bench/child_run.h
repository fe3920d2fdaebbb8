#ifndef BENCH_CHILD_RUN_H_
#define BENCH_CHILD_RUN_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// What one run of a child process took.
struct ChildRun {
  double seconds = 0;      // wall time from the start of the child to its exit
  int64_t peak_bytes = 0;  // the child's peak resident memory
};

// Runs program with args (args[0] included) in a child process whose standard
// input is input_path and whose standard output and error go to /dev/null.
// Empty when the child cannot be started or does not exit with status 0.
//
// A child can inherit its parent's peak resident memory as its own starting
// peak (Linux folds the spawning process's peak into the child's on exec
// after vfork), so the parent should still be small when it measures.
std::optional<ChildRun> RunChild(const std::string& program, const std::vector<std::string>& args,
                                 const std::string& input_path);

}  // namespace bench

#endif  // BENCH_CHILD_RUN_H_
