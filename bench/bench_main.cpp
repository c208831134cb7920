// mime-bench: parse, serialize and round-trip benchmarks of our library
// beside the peer library and memchr, over one input set per run.
//   mime-bench --cache DIR --set NAME [--mimetree PATH] [benchmark flags]
//   mime-bench --check DIR            round trips of both libraries
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>

#include "bench_cases.h"
#include "process_run.h"

namespace {

bool failed = false;

int usage() {
  fprintf(stderr,
          "usage: mime-bench --cache DIR --set NAME [--mimetree PATH] [--benchmark_* flags]\n"
          "       mime-bench --check DIR\n");
  return 2;
}

}  // namespace

void noteFailure() { failed = true; }
bool anyFailure() { return failed; }

int main(int argc, char** argv) {
  if (argc == 3 && strcmp(argv[1], "--check") == 0) return runRoundTripCheck(argv[2]);

  benchmark::Initialize(&argc, argv);
  BenchConfig config;
  config.mimetree = BENCH_MIMETREE_PATH;
  for (int i = 1; i < argc; ++i) {
    if (i + 1 >= argc) return usage();
    if (strcmp(argv[i], "--cache") == 0)
      config.cacheDir = argv[++i];
    else if (strcmp(argv[i], "--set") == 0)
      config.setName = argv[++i];
    else if (strcmp(argv[i], "--mimetree") == 0)
      config.mimetree = argv[++i];
    else
      return usage();
  }
  if (config.cacheDir.empty() || config.setName.empty()) return usage();
  if (!config.mimetree.empty() && access(config.mimetree.c_str(), X_OK) != 0) {
    fprintf(stderr, "mime-bench: no %s; the command-line tool is left out\n", config.mimetree.c_str());
    config.mimetree.clear();
  }

  // Before the inputs are read, while this process is still small.
  startSpawner();
  static InputSet set;  // outlives every registered benchmark
  if (!loadSet(config.setName, setPaths(config.cacheDir, config.setName), set)) {
    fprintf(stderr, "mime-bench: no inputs named %s under %s (run mime-corpus first)\n", config.setName.c_str(),
            config.cacheDir.c_str());
    return 1;
  }
  registerOursBenchmarks(set);
#if BENCH_HAVE_GMIME
  registerGmimeBenchmarks(set);
#endif
  registerLimitBenchmarks(set);
  registerProcessBenchmarks(config, set);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  freeSet(set);
  return anyFailure() ? 1 : 0;
}
