#pragma once
#include <cstdint>

// A fixed-seed generator of our own, so that the corpus is the same bytes on
// every machine and every run (no clock, no system entropy, no library
// generator whose sequence may differ between standard libraries).
struct CorpusRng {
  uint64_t state;

  explicit CorpusRng(uint64_t seed) : state(seed) {}

  // next: splitmix64, good enough for test data and trivially portable.
  uint64_t next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // below: a value in [0, n); n > 0.  The slight modulo bias does not matter
  // for test data.
  uint32_t below(uint32_t n) { return static_cast<uint32_t>(next() % n); }
  // between: a value in [lo, hi].
  uint32_t between(uint32_t lo, uint32_t hi) { return lo + below(hi - lo + 1); }
  // chance: true with probability percent / 100.
  bool chance(uint32_t percent) { return below(100) < percent; }
  // logUniform: sizes of mail parts spread over orders of magnitude, so draw
  // the exponent evenly rather than the size.
  uint64_t logUniform(uint64_t lo, uint64_t hi);
};
