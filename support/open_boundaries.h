#pragma once
#include <cstddef>

// OpenBoundaries: the boundaries of the parts that enclose the line being
// parsed, as a multiset that grows and shrinks in stack order (the parser
// adds a part's boundary when its body starts and takes it away when the
// part ends).  Asking whether a line is the delimiter of any enclosing part
// then costs one hash of the line, however deep the nesting is.  The texts
// are not copied: each must stay alive until it is taken away again.
struct OpenBoundaries {
  struct Entry {
    const char* text;
    std::size_t length;
    std::size_t hash;
    std::size_t count;         // how many open parts have this boundary
    std::size_t nextInBucket;  // an older entry of the same bucket, or kNone
  };
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  Entry* entries = nullptr;  // oldest first; only the newest is ever removed
  std::size_t used = 0;
  std::size_t capacity = 0;
  std::size_t* buckets = nullptr;  // newest entry of each bucket, or kNone
  std::size_t bucketCount = 0;     // a power of two, at least twice `used`

  OpenBoundaries() = default;
  ~OpenBoundaries();
  OpenBoundaries(const OpenBoundaries&) = delete;
  OpenBoundaries& operator=(const OpenBoundaries&) = delete;

  // add: one more open part with the boundary of length bytes at text (not
  // null).  False, with the set unchanged, when memory runs out.
  bool add(const char* text, std::size_t length);
  // remove: undoes the latest add of the same text that is not undone yet;
  // adds and removes must pair up in stack order.
  void remove(const char* text, std::size_t length);
  // count: how many open parts have the boundary of length bytes at text.
  std::size_t count(const char* text, std::size_t length) const;
};
