/*
 * Appends go through reserve, which alone enlarges the block; a failed resize leaves bytes as it
 * was and sets failed, which turns away later appends and finish.
 */
#include "byte_builder.h"

#include <cstdlib>
#include <cstring>

#include "heap_resize.h"

ByteBuilder::~ByteBuilder() { std::free(bytes); }

bool ByteBuilder::reserve(size_t more) {
  if (failed) return false;
  // The spare byte is for the terminator: with capacity 16 and length 10, 5 more fit but 6 make
  // the block grow.
  if (more <= capacity - length && capacity - length - more >= 1) return true;
  size_t needed = length + more + 1;
  if (needed < length) {
    failed = true;
    return false;
  }
  size_t grown = capacity;
  while (grown < needed) {
    grown = grownCount(grown, 1);
    if (grown == 0) {
      grown = needed;
      break;
    }
  }
  char* block = static_cast<char*>(supportResize(bytes, grown));
  if (!block) {
    failed = true;
    return false;
  }
  bytes = block;
  capacity = grown;
  return true;
}

void ByteBuilder::append(const char* data, size_t n) {
  if (n == 0 || !reserve(n)) return;
  std::memcpy(bytes + length, data, n);
  length += n;
}

bool ByteBuilder::finish(DecodedBytes* out, unsigned problems) {
  out->problems = problems;
  out->length = 0;
  out->bytes = nullptr;
  // An empty builder still gets a block here, so empty text comes out terminated, not null.
  if (!reserve(0)) return false;
  bytes[length] = '\0';
  // The block is cut to what it holds: a result may live long beside
  // others, and growth left up to half of it unused.
  char* block = bytes;
  if (capacity > length + 1) {
    if (char* cut = static_cast<char*>(supportResize(bytes, length + 1))) block = cut;
  }
  out->bytes = block;
  out->length = length;
  bytes = nullptr;
  length = capacity = 0;
  return true;
}
