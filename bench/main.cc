// quorvel_bench [benchmark flags] REQUEST_DIR
//
// Runs both sides' whole runs side by side, each in a process of its own, then
// the in-process benchmarks, and prints every figure with its target.
// Exits with status 1 when a figure misses its target. REQUEST_DIR holds
// encoded CodeGeneratorRequests: request-200.bin and request-2000.bin as
// protoc makes them for that many files, and request-2000-no-source-info.bin,
// the larger one without source info.
//
// quorvel_bench --one_run=quorvel|plugin_main
//
// One whole run of one side over the standard streams, as a process of its
// own does it.
//
// quorvel_bench --strip_source_info
//
// Copies the request on standard input to standard output without source
// info.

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
#include "bench/side_by_side.h"
#include "bench/source_info.h"
#include "bench/whole_run.h"

namespace bench {
namespace {

constexpr std::string_view kOneRunQuorvel = "--one_run=quorvel";
constexpr std::string_view kOneRunPluginMain = "--one_run=plugin_main";
constexpr std::string_view kStripSourceInfo = "--strip_source_info";
// Rounds of the side-by-side runs: each side runs this many times, counted.
constexpr int kProcessRounds = 9;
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

// A shape of the large request, and the bounds of its side-by-side figures.
struct Shape {
  const char* name;  // as the figures name it
  const char* file;  // in the request directory
  double time_bound;
  double memory_bound;
};

constexpr Shape kShapes[] = {
    {"made by protoc", "request-2000.bin", 0.75, 0.65},
    {"without source info", "request-2000-no-source-info.bin", 0.9, 1.0},
};

// Both sides' whole runs on one request, each in a process of its own.
SideBySideResult CompareProcesses(const std::string& self, const std::string& request) {
  const Command run{self, {self, std::string(kOneRunQuorvel)}};
  const Command plugin_main{self, {self, std::string(kOneRunPluginMain)}};
  return RunSideBySide(run, plugin_main, request, kProcessRounds);
}

void AddShapeFigures(const Shape& shape, const SideBySideResult& sides,
                     std::vector<Figure>& figures) {
  using Kind = Figure::Kind;
  figures.push_back(Ratio(std::string("run / PluginMain time, ") + shape.name, Kind::kAtMost,
                          shape.time_bound, sides.a.seconds, "run", sides.b.seconds, "PluginMain",
                          "s"));
  figures.push_back(Ratio(std::string("run / PluginMain peak memory, ") + shape.name, Kind::kAtMost,
                          shape.memory_bound, sides.a.peak_mib, "run", sides.b.peak_mib,
                          "PluginMain", "MiB"));
}

// processes[i] is the side-by-side result on kShapes[i].
std::vector<Figure> Figures(const CollectingReporter& times,
                            const std::vector<SideBySideResult>& processes) {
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
  for (size_t i = 0; i < processes.size(); ++i) {
    AddShapeFigures(kShapes[i], processes[i], figures);
  }
  figures.push_back(Ratio("run / bare decode time (2,000 files)", Kind::kReported, 0, run_large,
                          "run", times.Seconds(kDecodeName), "decode", "s"));
  figures.push_back(large_per_file_slower
                        ? Ratio("time per file, 2,000 / 200 files", Kind::kAtMost, 1.2,
                                per_file_large, "2,000 files", per_file_small, "200 files", "ms")
                        : Ratio("time per file, 200 / 2,000 files", Kind::kAtMost, 1.2,
                                per_file_small, "200 files", per_file_large, "2,000 files", "ms"));
  return figures;
}

int Main(int argc, char** argv) {
  if (argc == 2 && argv[1] == kOneRunQuorvel) RunQuorvelProcess(argv[0]);
  if (argc == 2 && argv[1] == kOneRunPluginMain) return RunPluginMain(argv[0]);
  if (argc == 2 && argv[1] == kStripSourceInfo) return StripSourceInfo();

  benchmark::Initialize(&argc, argv);
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " [benchmark flags] REQUEST_DIR\n";
    return 2;
  }
  const std::string directory = argv[1];
  const std::string small_request = directory + "/request-200.bin";
  const std::string large_request = directory + "/request-2000.bin";

  // The processes run first, while this process is still small (see
  // RunChild).
  std::vector<SideBySideResult> processes;
  for (const Shape& shape : kShapes) {
    std::cout << "whole runs side by side, request " << shape.name << ": " << kProcessRounds
              << " rounds" << std::endl;
    processes.push_back(CompareProcesses(argv[0], directory + "/" + shape.file));
  }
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

  const bool all_met = PrintFigures(std::cout, Figures(reporter, processes));
  std::cout << (all_met ? "\nevery target met\n" : "\na target was missed\n");
  return all_met ? 0 : 1;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) { return bench::Main(argc, argv); }
