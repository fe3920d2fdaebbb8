// quorvel_bench [benchmark flags] REQUEST_DIR
//
// Runs the benchmarks, measures the peak memory of one whole run of each side
// in a process of its own, and prints every figure with its target. Exits
// with status 1 when a figure misses its target. REQUEST_DIR holds
// request-200.bin and request-2000.bin, encoded CodeGeneratorRequests for that
// many files.
//
// quorvel_bench --one_run=quorvel|plugin_main
//
// One whole run of one side over the standard streams, for the peak memory.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/benchmarks.h"
#include "bench/figures.h"
#include "bench/peak_memory.h"
#include "bench/whole_run.h"

namespace bench {
namespace {

constexpr std::string_view kOneRunQuorvel = "--one_run=quorvel";
constexpr std::string_view kOneRunPluginMain = "--one_run=plugin_main";
constexpr double kSmallFiles = 200;
constexpr double kLargeFiles = 2000;

// Shows the runs as the console reporter does and keeps, for each benchmark,
// its kFigureStatistic over the repetitions of the real time per iteration,
// in seconds.
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  CollectingReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name != kFigureStatistic ||
          run.error_occurred || run.iterations == 0) {
        continue;
      }
      seconds_[run.run_name.function_name] =
          run.real_accumulated_time / static_cast<double>(run.iterations);
    }
  }

  std::optional<double> Seconds(const std::string& name) const {
    const auto it = seconds_.find(name);
    if (it == seconds_.end()) return std::nullopt;
    return it->second;
  }

 private:
  std::map<std::string, double> seconds_;
};

std::string Describe(std::string_view what, double value, std::string_view unit) {
  std::ostringstream text;
  text.precision(4);
  text << what << " " << value << " " << unit;
  return text.str();
}

// a / b, with what both are, when both were measured.
Figure Ratio(std::string name, Figure::Kind kind, double bound, std::optional<double> a,
             std::string_view a_name, std::optional<double> b, std::string_view b_name,
             std::string_view unit) {
  Figure figure{std::move(name), std::nullopt, kind, bound, ""};
  if (a && b && *b > 0) {
    figure.ratio = *a / *b;
    figure.measured = Describe(a_name, *a, unit) + " / " + Describe(b_name, *b, unit);
  }
  return figure;
}

std::optional<double> Scaled(std::optional<double> value, double factor) {
  if (!value) return std::nullopt;
  return *value * factor;
}

std::optional<double> PeakMegabytes(const std::string& self, std::string_view mode,
                                    const std::string& request) {
  const auto bytes = ChildPeakMemory(self, {self, std::string(mode)}, request);
  if (!bytes) return std::nullopt;
  return static_cast<double>(*bytes) / (1 << 20);
}

// The peak memory of one whole run of each side, in MiB.
struct PeakMemory {
  std::optional<double> run;
  std::optional<double> plugin_main;
};

// Measured while this process is still small: a child can inherit its
// parent's peak resident memory as its own starting peak (Linux folds the
// spawning process's peak into the child's on exec after vfork).
PeakMemory MeasurePeakMemory(const std::string& self, const std::string& request) {
  return {PeakMegabytes(self, kOneRunQuorvel, request),
          PeakMegabytes(self, kOneRunPluginMain, request)};
}

std::vector<Figure> Figures(const CollectingReporter& times, const PeakMemory& peaks) {
  using Kind = Figure::Kind;
  const auto memcpy_time = times.Seconds(kMemcpyName);
  const auto append_time = times.Seconds(kAppendName);
  const auto run_small = times.Seconds(kRunSmallName);
  const auto run_large = times.Seconds(kRunLargeName);
  const auto per_file_small = Scaled(run_small, 1e3 / kSmallFiles);
  const auto per_file_large = Scaled(run_large, 1e3 / kLargeFiles);
  const bool large_per_file_slower =
      per_file_small && per_file_large && *per_file_large >= *per_file_small;

  std::vector<Figure> figures;
  figures.push_back(Ratio("Append throughput / memcpy's (64 MiB)", Kind::kAtLeast, 0.25,
                          memcpy_time, "memcpy", append_time, "Append", "s"));
  figures.push_back(Ratio("Append 128 MiB / twice Append 64 MiB", Kind::kAtMost, 1.1,
                          times.Seconds(kAppendDoubleName), "128 MiB", Scaled(append_time, 2),
                          "2 x 64 MiB", "s"));
  figures.push_back(Ratio("run / PluginMain time (2,000 files)", Kind::kAtMost, 0.85, run_large,
                          "run", times.Seconds(kPluginMainName), "PluginMain", "s"));
  figures.push_back(Ratio("run / bare decode time (2,000 files)", Kind::kReported, 0, run_large,
                          "run", times.Seconds(kDecodeName), "decode", "s"));
  figures.push_back(large_per_file_slower
                        ? Ratio("time per file, 2,000 / 200 files", Kind::kAtMost, 1.2,
                                per_file_large, "2,000 files", per_file_small, "200 files", "ms")
                        : Ratio("time per file, 200 / 2,000 files", Kind::kAtMost, 1.2,
                                per_file_small, "200 files", per_file_large, "2,000 files", "ms"));
  figures.push_back(Ratio("run / PluginMain peak memory (2,000 files)", Kind::kAtMost, 0.7,
                          peaks.run, "run", peaks.plugin_main, "PluginMain", "MiB"));
  return figures;
}

int Main(int argc, char** argv) {
  if (argc == 2 && argv[1] == kOneRunQuorvel) return RunQuorvel(argv[0]);
  if (argc == 2 && argv[1] == kOneRunPluginMain) return RunPluginMain(argv[0]);

  benchmark::Initialize(&argc, argv);
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " [benchmark flags] REQUEST_DIR\n";
    return 2;
  }
  const std::string directory = argv[1];
  const std::string small_request = directory + "/request-200.bin";
  const std::string large_request = directory + "/request-2000.bin";

  const PeakMemory peaks = MeasurePeakMemory(argv[0], large_request);
  // Each benchmark runs its repetitions one after another, so that each
  // measures itself in a steady state rather than after whatever the one
  // before it left in the heap. The printer benchmarks come first, while
  // the heap is small: a 64 MiB allocation then maps fresh memory on the
  // memcpy side as in the printer, where after a whole run the allocator
  // might hand out warm memory that a printer cannot count on.
  RegisterPrinterBenchmarks();
  RegisterRunBenchmarks(small_request, large_request);
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const bool all_met = PrintFigures(std::cout, Figures(reporter, peaks));
  std::cout << (all_met ? "\nevery target met\n" : "\na target was missed\n");
  return all_met ? 0 : 1;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) { return bench::Main(argc, argv); }
