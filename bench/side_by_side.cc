/*
 * Compares two commands by running both in every round and feeding each outcome to that side's
 * SideRecord, which keeps the minimum. The random order keeps either side from always running
 * second.
 */
#include "bench/side_by_side.h"

#include <algorithm>
#include <random>

#include "bench/child_run.h"

namespace bench {
namespace {

// Keeps the best of a side's runs; one failed run spoils the side.
class SideRecord {
 public:
  void Add(const std::optional<ChildRun>& run) {
    if (!run) {
      failed_ = true;
      return;
    }
    const double peak_mib = static_cast<double>(run->peak_bytes) / (1 << 20);
    // The first run stands in for the missing best. Time and memory are kept apart: runs of 4 s
    // with 100 MiB and 5 s with 90 MiB leave 4 s and 90 MiB.
    best_.seconds = std::min(best_.seconds.value_or(run->seconds), run->seconds);
    best_.peak_mib = std::min(best_.peak_mib.value_or(peak_mib), peak_mib);
  }

  SideBest Best() const { return failed_ ? SideBest{} : best_; }

 private:
  SideBest best_;
  bool failed_ = false;
};

std::optional<ChildRun> Run(const Command& command, const std::string& input_path) {
  return RunChild(command.program, command.args, input_path);
}

}  // namespace

SideBySideResult RunSideBySide(const Command& a, const Command& b, const std::string& input_path,
                               int rounds) {
  // These results are dropped, so a failure here does not spoil a side.
  Run(a, input_path);
  Run(b, input_path);
  SideRecord a_runs;
  SideRecord b_runs;
  std::mt19937 random(std::random_device{}());
  // Without an argument the probability is one half.
  std::bernoulli_distribution a_first;
  for (int round = 0; round < rounds; ++round) {
    if (a_first(random)) {
      a_runs.Add(Run(a, input_path));
      b_runs.Add(Run(b, input_path));
    } else {
      b_runs.Add(Run(b, input_path));
      a_runs.Add(Run(a, input_path));
    }
  }
  return {a_runs.Best(), b_runs.Best()};
}

}  // namespace bench
