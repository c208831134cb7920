#pragma once
#include <cstddef>

#include "decoded_bytes.h"

// ByteBuilder: bytes gathered in one heap block that grows as needed, for
// decoders that cannot know their output's size in advance (a charset
// conversion, a header).  Once a request for memory fails it stays failed:
// later appends do nothing and finish gives no block, so a caller checks
// once at the end.
struct ByteBuilder {
  char* bytes = nullptr;
  size_t length = 0;
  size_t capacity = 0;
  bool failed = false;

  ByteBuilder() = default;
  ~ByteBuilder();
  ByteBuilder(const ByteBuilder&) = delete;
  ByteBuilder& operator=(const ByteBuilder&) = delete;

  // reserve: room for more bytes (and the terminator finish adds) behind
  // length; false when memory runs out.
  bool reserve(size_t more);
  // append: the n bytes at data (which may be null when n is 0).
  void append(const char* data, size_t n);
  void appendByte(char c) { append(&c, 1); }
  // finish: hands the bytes over to out (terminated, the block cut to its
  // length), the builder empty afterwards; false with out->bytes null when
  // memory ran out at any point.  problems goes into out either way.
  bool finish(DecodedBytes* out, unsigned problems);
};
