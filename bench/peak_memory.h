#ifndef BENCH_PEAK_MEMORY_H_
#define BENCH_PEAK_MEMORY_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// Runs program with args (args[0] included) in a child process whose standard
// input is input_path and whose standard output and error go to /dev/null,
// and gives the child's peak resident memory in bytes. Empty when the child
// cannot be started or does not exit with status 0.
std::optional<int64_t> ChildPeakMemory(const std::string& program,
                                       const std::vector<std::string>& args,
                                       const std::string& input_path);

}  // namespace bench

#endif  // BENCH_PEAK_MEMORY_H_
