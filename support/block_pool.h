#pragma once
#include <cstddef>

// The library's private pool for list nodes and MIME parts: blocks of
// rounded sizes cut from large chunks of pages, each block given back on its
// own and reused by the next block of its size.  A message of a million
// lines costs a million pointer bumps instead of a million trips through
// the general heap, and its pages are touched in order (on systems that have
// them, huge ones: one page fault per 2 MiB).  A chunk whose blocks have all
// come back goes back to the system, except the one it cuts from, which
// the next message reuses.  Safe to use from several threads: the first thread to take a
// block has a pool of its own that needs no lock, the others share one
// under a lock, and any thread may give back any block.  The first
// thread's blocks that others give back are reused once it takes a block
// again (if it has ended, they stay held).

// blockPoolTake: a block of at least size bytes, aligned to 8 bytes, or null
// when memory runs out.  Released with blockPoolGive only, never free().
void* blockPoolTake(std::size_t size);

// blockPoolGive: releases a block from blockPoolTake; null does nothing.
void blockPoolGive(void* block);

// blockPoolHeldBytes: bytes of chunks held from the system right now, in
// use or kept for reuse, by the shared pool and, called from the first
// thread, by its own; what the tests check memory going back by.
std::size_t blockPoolHeldBytes();
