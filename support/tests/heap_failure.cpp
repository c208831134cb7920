#include "heap_failure.h"

#include <cstdlib>

#include "alloc.h"
#include "block_pool.h"
#include "heap_resize.h"

namespace {
long remaining = -1;  // negative: nothing armed
long refusedCount = 0;
long asked = 0;

bool grant() {
  ++asked;
  if (remaining == 0) {
    ++refusedCount;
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

void* supportResize(void* block, std::size_t size) { return grant() ? std::realloc(block, size) : nullptr; }

HeapFailure::HeapFailure(long succeeding) {
  remaining = succeeding;
  refusedCount = 0;
}

HeapFailure::~HeapFailure() { remaining = -1; }

long HeapFailure::refused() const { return refusedCount; }

long heapRequestCount() { return asked; }
