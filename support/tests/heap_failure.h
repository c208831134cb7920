#pragma once

// Makes the library's heap requests fail on purpose while it is alive:
// allocations, pool blocks and resizes alike, the first `succeeding` of them
// from now on go through and every later one fails.  The test program links
// its own allocator seam (alloc.h) and supportResize in front of the
// library's, so the shipped code carries no hook.  Plain globals: the tests
// that arm it run their work on one thread at a time.
struct HeapFailure {
  explicit HeapFailure(long succeeding);
  ~HeapFailure();
  HeapFailure(const HeapFailure&) = delete;
  HeapFailure& operator=(const HeapFailure&) = delete;
  // refused: how many requests were turned down since it was armed.
  long refused() const;
};

// heapRequestCount: requests made of the library's allocator seam since the
// program started, refused ones included; tests measure how many a piece of
// work needs.
long heapRequestCount();
