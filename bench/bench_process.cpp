#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "bench_cases.h"
#include "process_run.h"

namespace {

// A command for one run over the set: either one process over every file
// (our drivers) or one process per file (the command-line tool, which takes
// one file).
struct ProcessCase {
  std::vector<std::string> prefix;    // program and leading arguments
  std::vector<std::string> idleArgs;  // a run that does no work, for the baseline
  bool perFile = false;
};

// baselineKb: the high-water mark of the same program doing nothing, so
// that the figure reported is what the input cost.  Measured once per
// command; the best of three to keep a cold page cache out.
long baselineKb(const ProcessCase& c) {
  static std::map<std::vector<std::string>, long> cache;
  auto found = cache.find(c.idleArgs);
  if (found != cache.end()) return found->second;
  long best = -1;
  for (int i = 0; i < 3; ++i) {
    ProcessCost cost = runProcess(c.idleArgs);
    if (cost.ok && (best < 0 || cost.peakRssKb < best)) best = cost.peakRssKb;
  }
  cache[c.idleArgs] = best;
  return best;
}

void processBench(benchmark::State& state, ProcessCase c, const InputSet* set) {
  long base = baselineKb(c);
  long peakKb = 0;
  double wallTotal = 0;
  double faults = 0;
  for (auto _ : state) {
    double seconds = 0;
    std::vector<std::vector<std::string>> runs;
    if (c.perFile) {
      for (const InputText& text : set->texts) {
        runs.push_back(c.prefix);
        runs.back().push_back(text.path);
      }
    } else {
      runs.push_back(c.prefix);
      for (const InputText& text : set->texts) runs.back().push_back(text.path);
    }
    for (const auto& argv : runs) {
      ProcessCost cost = runProcess(argv);
      if (!cost.ok) {
        state.SkipWithError((argv[0] + ": " + cost.failure).c_str());
        noteFailure();
        return;
      }
      // The children's own CPU time: other work on the machine stretches
      // wall time but not this.  Wall time is reported beside it.
      seconds += cost.cpuSeconds;
      wallTotal += cost.wallSeconds;
      faults += double(cost.pageFaults);
      if (cost.peakRssKb > peakKb) peakKb = cost.peakRssKb;
    }
    state.SetIterationTime(seconds);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(set->totalBytes));
  double growth = double(peakKb - (base > 0 ? base : 0)) * 1024.0;
  state.counters["input_MB"] = double(set->totalBytes) / 1e6;
  state.counters["wall_MBps"] =
      wallTotal > 0 ? double(state.iterations()) * double(set->totalBytes) / wallTotal / 1e6 : 0;
  state.counters["peak_MB"] = growth / 1e6;
  state.counters["page_faults"] = state.iterations() ? faults / double(state.iterations()) : 0;
  state.counters["files"] = double(set->texts.size());
  // Against the largest file: the drivers hold one message at a time.
  state.counters["peak_per_input"] = growth / double(set->largest);
}

// The whole-process comparison on one file: GMime's program, mimetree
// --serialize and the floor program run one after another in every
// iteration, in an order that turns each time, so that a change in the
// machine's load falls on all three alike.  The time is mimetree's; the
// counters are ratios of the sums, peak memory (the whole high-water mark,
// not growth) per input byte and page faults per run.
struct Versus {
  std::vector<std::string> gmime, mimetree, floor;
};

void versusBench(benchmark::State& state, Versus v, const InputSet* set) {
  const std::vector<std::string>* commands[3] = {&v.gmime, &v.mimetree, &v.floor};
  double cpu[3] = {}, wall[3] = {}, faults[3] = {};
  long peakKb[3] = {};
  int turn = 0;
  for (auto _ : state) {
    for (int k = 0; k < 3; ++k) {
      int which = (turn + k) % 3;
      ProcessCost cost = runProcess(*commands[which]);
      if (!cost.ok) {
        state.SkipWithError(((*commands[which])[0] + ": " + cost.failure).c_str());
        noteFailure();
        return;
      }
      cpu[which] += cost.cpuSeconds;
      wall[which] += cost.wallSeconds;
      faults[which] += double(cost.pageFaults);
      if (cost.peakRssKb > peakKb[which]) peakKb[which] = cost.peakRssKb;
      if (which == 1) state.SetIterationTime(cost.cpuSeconds);
    }
    ++turn;
  }
  double runs = double(state.iterations());
  double input = double(set->totalBytes);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(set->totalBytes));
  state.counters["input_MB"] = input / 1e6;
  state.counters["mimetree_per_gmime"] = cpu[0] > 0 ? cpu[1] / cpu[0] : 0;
  state.counters["mimetree_per_gmime_wall"] = wall[0] > 0 ? wall[1] / wall[0] : 0;
  state.counters["floor_per_gmime"] = cpu[0] > 0 ? cpu[2] / cpu[0] : 0;
  state.counters["floor_per_gmime_wall"] = wall[0] > 0 ? wall[2] / wall[0] : 0;
  state.counters["peak_gmime_per_input"] = double(peakKb[0]) * 1024.0 / input;
  state.counters["peak_mimetree_per_input"] = double(peakKb[1]) * 1024.0 / input;
  state.counters["peak_floor_per_input"] = double(peakKb[2]) * 1024.0 / input;
  state.counters["faults_gmime"] = faults[0] / runs;
  state.counters["faults_mimetree"] = faults[1] / runs;
  state.counters["faults_floor"] = faults[2] / runs;
}

void add(const std::string& name, const ProcessCase& c, const InputSet& set) {
  benchmark::RegisterBenchmark(name.c_str(), processBench, c, &set)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

void registerProcessBenchmarks(const BenchConfig& config, const InputSet& set) {
  // The drivers are programs of their own, each linked with only what it
  // measures, so that no side pays for loading the other's libraries.
  std::vector<std::pair<std::string, std::string>> drivers;
#ifdef BENCH_DRIVER_OURS
  drivers.emplace_back("ours", BENCH_DRIVER_OURS);
#endif
#ifdef BENCH_DRIVER_GMIME
  drivers.emplace_back("gmime", BENCH_DRIVER_GMIME);
#endif
#ifdef BENCH_DRIVER_MEMCHR
  drivers.emplace_back("memchr", BENCH_DRIVER_MEMCHR);
#endif
#ifdef BENCH_DRIVER_FLOOR
  drivers.emplace_back("floor", BENCH_DRIVER_FLOOR);
#endif
  for (const auto& driver : drivers) {
    ProcessCase c;
    c.prefix = {driver.second};
    c.idleArgs = c.prefix;
    add("process/" + driver.first + "/" + set.name, c, set);
  }
  if (!config.mimetree.empty()) {
    std::string tiny = config.cacheDir + "/tiny.eml";
    if (FILE* f = fopen(tiny.c_str(), "wb")) {
      fputs("Subject: x\r\n\r\nx\r\n", f);
      fclose(f);
    }
    ProcessCase c;
    c.prefix = {config.mimetree, "--serialize"};
    c.idleArgs = {config.mimetree, "--serialize", tiny};
    c.perFile = true;
    add("process/mimetree/" + set.name, c, set);
  }
#if defined(BENCH_DRIVER_GMIME) && defined(BENCH_DRIVER_FLOOR)
  // Only for a set of one file: mimetree takes one file per run.
  if (!config.mimetree.empty() && set.texts.size() == 1) {
    const std::string& path = set.texts[0].path;
    Versus v{{BENCH_DRIVER_GMIME, path}, {config.mimetree, "--serialize", path}, {BENCH_DRIVER_FLOOR, path}};
    benchmark::RegisterBenchmark(("process/versus/" + set.name).c_str(), versusBench, v, &set)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
#endif
}
