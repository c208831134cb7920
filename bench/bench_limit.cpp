/*
 * Counts the line feeds of every input in the set once per iteration and reports the bytes
 * scanned, a pass that builds no tree, to hold the parsers' figures against.
 */
#include <benchmark/benchmark.h>

#include "bench_cases.h"
#include "limit_memchr.h"

namespace {

void memchrBench(benchmark::State& state, const InputSet* set) {
  for (auto _ : state) {
    size_t lines = 0;
    for (const InputText& text : set->texts) lines += countLineFeeds(text.bytes, text.size);
    // Keeps the compiler from dropping the count as unused.
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(set->totalBytes));
  state.counters["input_MB"] = double(set->totalBytes) / 1e6;
}

}  // namespace

void registerLimitBenchmarks(const InputSet& set) {
  benchmark::RegisterBenchmark(("memchr/count/" + set.name).c_str(), memchrBench, &set)->Unit(benchmark::kMillisecond);
}
