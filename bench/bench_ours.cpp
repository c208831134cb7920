#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "bench_cases.h"
#include "mime_part.h"
#include "peer_ours.h"

namespace {

void setThroughput(benchmark::State& state, const InputSet& set) {
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(set.totalBytes));
  state.counters["input_MB"] = double(set.totalBytes) / 1e6;
}

// Parse only: each tree is destroyed with the clock stopped before the next
// message is parsed, so that the figure holds building the tree alone and
// the allocator recycles memory as it does for a program that reads one
// message at a time.
void oursParseBench(benchmark::State& state, const InputSet* set) {
  long depth = 0;
  for (auto _ : state) {
    for (const InputText& text : set->texts) {
      MimePart* tree = oursParse(text.bytes);
      state.PauseTiming();
      depth = oursDepth(tree);
      oursRelease(tree);
      state.ResumeTiming();
    }
  }
  setThroughput(state, *set);
  state.counters["depth"] = double(depth);
}

void oursSerializeBench(benchmark::State& state, const InputSet* set) {
  std::vector<MimePart*> trees;
  for (const InputText& text : set->texts) trees.push_back(oursParse(text.bytes));
  for (auto _ : state) {
    for (MimePart* tree : trees) {
      char* text = tree->serialize();
      benchmark::DoNotOptimize(text);
      free(text);
    }
  }
  for (MimePart* tree : trees) oursRelease(tree);
  setThroughput(state, *set);
}

// The full cycle a caller pays: parse, serialize, free the text and the tree.
void oursRoundTripBench(benchmark::State& state, const InputSet* set) {
  for (auto _ : state) {
    for (const InputText& input : set->texts) {
      MimePart root;
      const char* cursor = input.bytes;
      root.parse(&cursor, nullptr);
      char* text = root.serialize();
      benchmark::DoNotOptimize(text);
      free(text);
    }
  }
  setThroughput(state, *set);
}

}  // namespace

void registerOursBenchmarks(const InputSet& set) {
  benchmark::RegisterBenchmark(("ours/parse/" + set.name).c_str(), oursParseBench, &set)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("ours/serialize/" + set.name).c_str(), oursSerializeBench, &set)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("ours/roundtrip/" + set.name).c_str(), oursRoundTripBench, &set)
      ->Unit(benchmark::kMillisecond);
}
