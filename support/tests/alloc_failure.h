#pragma once

// Makes the library's allocations fail on purpose while it is alive: the
// first `succeeding` allocations from now on go through, every later one
// fails, heap blocks and pool blocks alike.  The test program links its own
// allocator seam (alloc.h) in front of the library's, so the shipped code
// carries no hook.
class AllocationFailure {
 public:
  explicit AllocationFailure(long succeeding);
  ~AllocationFailure();
  AllocationFailure(const AllocationFailure&) = delete;
  AllocationFailure& operator=(const AllocationFailure&) = delete;
  // failed: how many allocations were refused so far.
  long failed() const;
};

// allocationCount: allocations asked of the library's allocator since the
// program started, refused ones included; tests measure how many a piece of
// work needs.
long allocationCount();
