#ifndef BENCH_FIGURES_H_
#define BENCH_FIGURES_H_

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

// A ratio of two measurements taken side by side in one run, and the bound it
// must keep: at least or at most `bound`, or none for a figure reported only.
// An absent ratio was not measured and misses any bound.
struct Figure {
  enum class Kind { kAtLeast, kAtMost, kReported };

  std::string name;
  std::optional<double> ratio;
  Kind kind = Kind::kReported;
  double bound = 0;
  std::string measured;  // the two measurements behind the ratio
};

bool Met(const Figure& figure);

// One line per figure: its name, ratio, target and whether it is met, then
// the measurements. True when every figure is met.
bool PrintFigures(std::ostream& out, const std::vector<Figure>& figures);

}  // namespace bench

#endif  // BENCH_FIGURES_H_
