#pragma once
#include <cstddef>

// supportResize: the library's one way of growing or shrinking a heap block
// (one from supportAllocate or supportResize, or null for a new one), as
// realloc does: the new block, or null with block left untouched when memory
// runs out.  It lives in a file of its own, as supportAllocate does, so that
// a test program can link its own definition in front of the library's and
// make chosen resizes fail without a hook in the shipped code.
void* supportResize(void* block, std::size_t size);

// grownCount: the next capacity, in items of itemSize bytes (itemSize at
// most 4 KiB), of an array that grows with supportResize as a stack does
// (capacity 0 for one not made yet); 0 when it would not fit a size_t.  It
// doubles from 16, but once the block passes 4 KiB it jumps to at least
// 256 KiB: a block that large the heap maps on its own, so from then on it
// grows by remapping its pages in place instead of being copied into fresh
// pages at every doubling, and only the pages written cost anything.  The
// capacity stays a power of two.
inline std::size_t grownCount(std::size_t capacity, std::size_t itemSize) {
  constexpr std::size_t kSmall = 4096;
  constexpr std::size_t kMapped = 256 * 1024;
  std::size_t limit = static_cast<std::size_t>(-1) / itemSize;
  if (capacity == 0) return 16;
  if (capacity > limit / 2) return 0;
  capacity *= 2;
  if (capacity * itemSize > kSmall) {
    while (capacity * itemSize < kMapped) capacity *= 2;
  }
  return capacity;
}
