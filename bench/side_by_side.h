#ifndef BENCH_SIDE_BY_SIDE_H_
#define BENCH_SIDE_BY_SIDE_H_

#include <optional>
#include <string>
#include <vector>

namespace bench {

// A program and its arguments, args[0] included, to run as a child process.
struct Command {
  std::string program;
  std::vector<std::string> args;
};

// The best of one side's counted runs: the fastest wall time in seconds and
// the smallest peak resident memory in MiB. Empty when any of its runs failed.
struct SideBest {
  std::optional<double> seconds;
  std::optional<double> peak_mib;
};

struct SideBySideResult {
  SideBest a;
  SideBest b;
};

// Runs a and b on the same input file, each run in a process of its own: one
// run of each that is not counted, then `rounds` rounds in each of which both
// run once, in an order drawn at random.
SideBySideResult RunSideBySide(const Command& a, const Command& b, const std::string& input_path,
                               int rounds);

}  // namespace bench

#endif  // BENCH_SIDE_BY_SIDE_H_
