#ifndef BENCH_BENCHMARKS_H_
#define BENCH_BENCHMARKS_H_

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bench {

// The statistic over a benchmark's repetitions that the figures compare: the
// fastest, since on a shared machine whatever else runs only ever adds time.
inline constexpr const char* kFigureStatistic = "min";

// Runs the benchmark `repetitions` times over and reports only the
// statistics, kFigureStatistic among them.
inline benchmark::internal::Benchmark* Repeated(benchmark::internal::Benchmark* b,
                                                int repetitions) {
  return b->Repetitions(repetitions)
      ->ComputeStatistics(kFigureStatistic,
                          [](const std::vector<double>& values) {
                            return *std::min_element(values.begin(), values.end());
                          })
      ->DisplayAggregatesOnly();
}

// Sizes of the texts that the printer benchmarks use.
inline constexpr size_t kAppendTextSize = size_t{64} << 20;

// Names of the benchmarks that the figures compare.
inline constexpr const char* kAppendName = "append_64MiB";
inline constexpr const char* kAppendDoubleName = "append_128MiB";
inline constexpr const char* kMemcpyName = "memcpy_fresh_64MiB";
inline constexpr const char* kRunSmallName = "quorvel_run_small";
inline constexpr const char* kRunLargeName = "quorvel_run_large";
inline constexpr const char* kDecodeName = "bare_decode_large";

// Registers Append of kAppendTextSize and twice as many bytes of 80-byte lines
// at indent level 1, and memcpy of kAppendTextSize bytes.
void RegisterPrinterBenchmarks();

// Registers the framework's in-process run on both requests and the bare
// decode on the large one. Each request is a file that holds one encoded
// CodeGeneratorRequest.
void RegisterRunBenchmarks(const std::string& small_request, const std::string& large_request);

}  // namespace bench

#endif  // BENCH_BENCHMARKS_H_
