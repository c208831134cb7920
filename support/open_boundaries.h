#pragma once
#include <cstddef>
#include <cstdint>

// OpenBoundaries: the boundaries of the parts that enclose the line being
// parsed, as a multiset that grows and shrinks in stack order (the parser
// adds a part's boundary when its body starts and takes it away when the
// part ends).  Asking whether a line is the delimiter of any enclosing part
// then costs one hash of the line, however deep the nesting is.  The texts
// are not copied: each must stay alive until it is taken away again.
// Lengths, counts and indices are 32 bits wide: a tree thousands of parts
// deep keeps one entry and two buckets per level, and every page of them is
// a page fault (a boundary comes from one stored line, whose length fits 32
// bits; a set that would outgrow them counts as memory that cannot be had).
struct OpenBoundaries {
  struct Entry {
    const char* text;
    uint32_t length;
    uint32_t hash;
    uint32_t count;         // how many open parts have this boundary
    uint32_t nextInBucket;  // an older entry of the same bucket, or kNone
  };
  static constexpr uint32_t kNone = 0xFFFFFFFFu;

  Entry* entries = nullptr;  // oldest first; only the newest is ever removed
  std::size_t used = 0;
  std::size_t capacity = 0;
  uint32_t* buckets = nullptr;  // newest entry of each bucket, or kNone
  std::size_t bucketCount = 0;  // a power of two, at least twice `used`

  OpenBoundaries() = default;
  ~OpenBoundaries();
  OpenBoundaries(const OpenBoundaries&) = delete;
  OpenBoundaries& operator=(const OpenBoundaries&) = delete;

  // add: one more open part with the boundary of length bytes at text (not
  // null).  False, with the set unchanged, when memory runs out (or the
  // length or a count would not fit 32 bits).
  bool add(const char* text, std::size_t length);
  // remove: undoes the latest add of the same text that is not undone yet;
  // adds and removes must pair up in stack order.
  void remove(const char* text, std::size_t length);
  // count: how many open parts have the boundary of length bytes at text.
  std::size_t count(const char* text, std::size_t length) const;
};
