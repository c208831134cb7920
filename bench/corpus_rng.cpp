#include "corpus_rng.h"

// Integer arithmetic only: floating-point exp/log may round differently
// between C libraries, and the corpus must be the same bytes everywhere.
uint64_t CorpusRng::logUniform(uint64_t lo, uint64_t hi) {
  // One step is 2^(1/64) in 16.16 fixed point.
  const uint64_t stepFactor = 66250;
  uint32_t steps = 0;
  for (uint64_t v = lo << 16; (v >> 16) < hi; v = v * stepFactor >> 16) ++steps;
  uint32_t pick = below(steps + 1);
  uint64_t value = lo << 16;
  for (uint32_t i = 0; i < pick; ++i) value = value * stepFactor >> 16;
  value >>= 16;
  return value < lo ? lo : (value > hi ? hi : value);
}
