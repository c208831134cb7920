/*
 * Times the peer library on one input set held in memory: parsing alone, writing alone and the two
 * together. Registration starts the library and hands each benchmark a pointer to the caller's
 * set. Each benchmark then builds its own streams from the set's bytes before its timed loop, uses
 * the same streams again in every iteration, and works out throughput after the loop.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_cases.h"
#include "peer_gmime.h"

namespace {

// Assumes each iteration went over the whole set: 3 iterations over 2,000,000 bytes report
// 6,000,000 bytes processed and an input_MB of 2.
void setThroughput(benchmark::State& state, const InputSet& set) {
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(set.totalBytes));
  state.counters["input_MB"] = double(set.totalBytes) / 1e6;
}

// The peer reads from memory streams made before the clock starts, the
// counterpart of our parser reading from a text in memory.
struct Streams {
  std::vector<GmimeInput*> inputs;
  explicit Streams(const InputSet& set) {
    for (const InputText& text : set.texts) inputs.push_back(gmimeInputNew(text.bytes, text.size));
  }
  ~Streams() {
    for (GmimeInput* input : inputs) gmimeInputFree(input);
  }
};

// Parse only, each message released with the clock stopped, as for ours.
void gmimeParseBench(benchmark::State& state, const InputSet* set) {
  Streams streams(*set);
  long depth = 0;
  for (auto _ : state) {
    for (GmimeInput* input : streams.inputs) {
      GmimeMessage* message = gmimeParse(input);
      state.PauseTiming();
      // Overwritten for each message, so the counter shows the depth of the set's last message, or
      // -1 if that one gave no message.
      depth = message ? gmimeDepth(message) : -1;
      gmimeRelease(message);
      state.ResumeTiming();
    }
  }
  setThroughput(state, *set);
  state.counters["depth"] = double(depth);
}

void gmimeWriteBench(benchmark::State& state, const InputSet* set) {
  Streams streams(*set);
  std::vector<GmimeMessage*> messages;
  // Parsed ahead of the loop so that only writing is timed; every iteration writes these same
  // messages.
  for (GmimeInput* input : streams.inputs) messages.push_back(gmimeParse(input));
  for (auto _ : state) {
    for (GmimeMessage* message : messages) benchmark::DoNotOptimize(gmimeWrite(message, nullptr));
  }
  for (GmimeMessage* message : messages) gmimeRelease(message);
  setThroughput(state, *set);
}

void gmimeRoundTripBench(benchmark::State& state, const InputSet* set) {
  Streams streams(*set);
  for (auto _ : state) {
    for (GmimeInput* input : streams.inputs) {
      GmimeMessage* message = gmimeParse(input);
      benchmark::DoNotOptimize(gmimeWrite(message, nullptr));
      // Released with the clock running, unlike in the parse benchmark, because this figure covers
      // the full cycle.
      gmimeRelease(message);
    }
  }
  setThroughput(state, *set);
}

}  // namespace

void registerGmimeBenchmarks(const InputSet& set) {
  gmimeStart();
  benchmark::RegisterBenchmark(("gmime/parse/" + set.name).c_str(), gmimeParseBench, &set)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("gmime/write/" + set.name).c_str(), gmimeWriteBench, &set)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("gmime/roundtrip/" + set.name).c_str(), gmimeRoundTripBench, &set)
      ->Unit(benchmark::kMillisecond);
}
