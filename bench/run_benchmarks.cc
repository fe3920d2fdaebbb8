#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <google/protobuf/compiler/plugin.pb.h>

#include "bench/benchmarks.h"
#include "bench/redirected_stdio.h"
#include "bench/whole_run.h"

namespace bench {
namespace {

constexpr const char* kProgram = "protoc-gen-quorvel";

// Whole runs read the request from fd 0 and write fd 1, as in their own
// process: the request file is put on standard input and rewound for each
// iteration, and the output goes to /dev/null.
void BM_WholeRun(benchmark::State& state, const std::string& request) {
  const RedirectedStdio stdio(request);
  if (!stdio.ok()) {
    state.SkipWithError("cannot open the request file");
    return;
  }
  for (auto _ : state) {
    stdio.Rewind();
    if (RunQuorvel(kProgram) != 0) {
      state.SkipWithError("the run failed");
      break;
    }
  }
}

// The floor: libprotobuf's own decode of the same bytes, already in memory,
// into a message on the heap. Its teardown is not timed.
void BM_BareDecode(benchmark::State& state, const std::string& request) {
  std::ifstream file(request, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  for (auto _ : state) {
    auto decoded = std::make_unique<google::protobuf::compiler::CodeGeneratorRequest>();
    if (!decoded->ParseFromString(bytes)) {
      state.SkipWithError("the request does not decode");
      break;
    }
    state.PauseTiming();
    decoded.reset();
    state.ResumeTiming();
  }
}

}  // namespace

void RegisterRunBenchmarks(const std::string& small_request, const std::string& large_request) {
  const auto timed = [](benchmark::internal::Benchmark* benchmark, int iterations) {
    Repeated(benchmark, 7)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(iterations);
  };
  // The compared runs, large and small, go back to back.
  timed(benchmark::RegisterBenchmark(kRunLargeName, BM_WholeRun, large_request), 1);
  timed(benchmark::RegisterBenchmark(kRunSmallName, BM_WholeRun, small_request), 5);
  timed(benchmark::RegisterBenchmark(kDecodeName, BM_BareDecode, large_request), 1);
}

}  // namespace bench
