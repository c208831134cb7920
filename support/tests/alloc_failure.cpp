#include "alloc_failure.h"

#include <cstdlib>

#include "alloc.h"
#include "block_pool.h"

namespace {
// Negative: no failure armed.  Plain globals are enough: the tests that arm
// a failure run on one thread.
long remaining = -1;
long refused = 0;
long asked = 0;
}  // namespace

namespace {
bool grant() {
  ++asked;
  if (remaining == 0) {
    ++refused;
    return false;
  }
  if (remaining > 0) --remaining;
  return true;
}
}  // namespace

void* supportAllocate(std::size_t size) { return grant() ? std::malloc(size) : nullptr; }

// Granted blocks come from the pool itself, so every test of this program
// runs on the allocator the library ships with.
void* supportTakeBlock(std::size_t size) { return grant() ? blockPoolTake(size) : nullptr; }

void supportGiveBlock(void* block) { blockPoolGive(block); }

AllocationFailure::AllocationFailure(long succeeding) {
  remaining = succeeding;
  refused = 0;
}

AllocationFailure::~AllocationFailure() { remaining = -1; }

long AllocationFailure::failed() const { return refused; }

long allocationCount() { return asked; }
