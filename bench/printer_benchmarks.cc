#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "bench/benchmarks.h"
#include "platform/byte_buffer.h"
#include "plugins/js/printer/printer.h"

namespace bench {
namespace {

// Lines of 80 bytes: 79 letters and a line feed.
std::string LinesOfText(size_t size) {
  std::string line(79, 'x');
  line += '\n';
  std::string text;
  text.reserve(size);
  while (text.size() + line.size() <= size) text += line;
  return text;
}

// A printer starts empty and grows into memory that has not been touched
// before, so its text always pays for faulting fresh pages in. Each iteration
// makes a new printer at level 1, appends the text and drops the printer; the
// copy of the text that Append takes is made outside the timing and moved in.
void BM_Append(benchmark::State& state, size_t size) {
  const std::string text = LinesOfText(size);
  for (auto _ : state) {
    state.PauseTiming();
    platform::ByteBuffer content(text);
    state.ResumeTiming();
    auto printer = printer::New();
    printer->Indent();
    printer->Append(std::move(content));
    benchmark::DoNotOptimize(printer.get());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The same bytes copied into a newly allocated destination in each iteration,
// so that, like the printer, it pays for fresh memory; the destination is
// dropped in the timing, as the printer is.
void BM_MemcpyFresh(benchmark::State& state, size_t size) {
  const std::string text = LinesOfText(size);
  for (auto _ : state) {
    const auto destination = std::make_unique_for_overwrite<char[]>(text.size());
    std::memcpy(destination.get(), text.data(), text.size());
    benchmark::DoNotOptimize(destination.get());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

}  // namespace

void RegisterPrinterBenchmarks() {
  const auto timed = [](benchmark::internal::Benchmark* benchmark) {
    Repeated(benchmark, 7)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);
  };
  timed(benchmark::RegisterBenchmark(kMemcpyName, BM_MemcpyFresh, kAppendTextSize));
  timed(benchmark::RegisterBenchmark(kAppendName, BM_Append, kAppendTextSize));
  timed(benchmark::RegisterBenchmark(kAppendDoubleName, BM_Append, 2 * kAppendTextSize));
}

}  // namespace bench
