/*
 * Duplicates counted bytes into one new block.
 */
#include "heap_copy.h"

#include <cstring>

#include "alloc.h"

char* copyBytes(const char* bytes, std::size_t n) {
  // With n 0 this still requests one byte.
  char* copy = static_cast<char*>(supportAllocate(n + 1));
  if (!copy) return nullptr;
  std::memcpy(copy, bytes, n);
  copy[n] = '\0';
  return copy;
}
