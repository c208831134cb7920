#include "alloc_failure.h"

#include <cstdlib>

#include "alloc.h"

namespace {
// Negative: no failure armed.  Plain globals are enough: the tests that arm
// a failure run on one thread.
long remaining = -1;
long refused = 0;
long asked = 0;
}  // namespace

void* supportAllocate(std::size_t size) {
  ++asked;
  if (remaining == 0) {
    ++refused;
    return nullptr;
  }
  if (remaining > 0) --remaining;
  return std::malloc(size);
}

AllocationFailure::AllocationFailure(long succeeding) {
  remaining = succeeding;
  refused = 0;
}

AllocationFailure::~AllocationFailure() { remaining = -1; }

long AllocationFailure::failed() const { return refused; }

long allocationCount() { return asked; }
