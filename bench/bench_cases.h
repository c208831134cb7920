#pragma once
#include <string>
#include <vector>

#include "bench_inputs.h"

// Where a benchmark run finds its programs and inputs.
struct BenchConfig {
  std::string cacheDir;  // written by mime-corpus
  std::string setName;   // "corpus" or a stress file's name
  std::string mimetree;  // the command-line tool, or empty to skip it
};

// Each registers its benchmarks for one input set, which must outlive the
// run.  Names read library/operation/set.
void registerOursBenchmarks(const InputSet& set);
void registerGmimeBenchmarks(const InputSet& set);
void registerLimitBenchmarks(const InputSet& set);
void registerProcessBenchmarks(const BenchConfig& config, const InputSet& set);

// noteFailure / anyFailure: a benchmark that had to skip with an error
// marks the run, so that the program's exit status shows it.
void noteFailure();
bool anyFailure();

// runRoundTripCheck: checks that our round trip and the peer's reproduce
// every corpus message (line ends normalised) and reports the stress files;
// returns the exit status (non-zero when a corpus message differs).
int runRoundTripCheck(const std::string& cacheDir);
