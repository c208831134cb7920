// The library's allocator seam for a test build of mimetree: the first
// MIMETREE_GRANTED requests (a count from the environment) are granted and
// every later one is refused, so that a test sees what the tool says when
// memory runs out at any point of its work.  Without the variable nothing
// is refused.
#include <cstdlib>

#include "alloc.h"
#include "block_pool.h"
#include "heap_resize.h"

namespace {

bool grant() {
  static long remaining = [] {
    const char* granted = std::getenv("MIMETREE_GRANTED");
    return granted ? std::strtol(granted, nullptr, 10) : -1;
  }();
  if (remaining == 0) return false;
  if (remaining > 0) --remaining;
  return true;
}

}  // namespace

void* supportAllocate(std::size_t size) { return grant() ? std::malloc(size) : nullptr; }

void* supportTakeBlock(std::size_t size) { return grant() ? blockPoolTake(size) : nullptr; }

void supportGiveBlock(void* block) { blockPoolGive(block); }

void* supportResize(void* block, std::size_t size) { return grant() ? std::realloc(block, size) : nullptr; }
