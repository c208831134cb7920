#pragma once
#include <cstddef>

// The library's private pool for list nodes and MIME parts: blocks of
// rounded sizes cut from large chunks of pages, each block given back on its
// own and reused by the next block of its size.  A message of a million
// lines costs a million pointer bumps instead of a million trips through
// the general heap, and its pages are touched in order (on systems that have
// them, huge ones: one page fault per 2 MiB).  A chunk whose blocks have all
// come back goes back to the system, except for one kept for the next
// message.  Safe to use from several threads.

// blockPoolTake: a block of at least size bytes, aligned to 8 bytes, or null
// when memory runs out.  Released with blockPoolGive only, never free().
void* blockPoolTake(std::size_t size);

// blockPoolGive: releases a block from blockPoolTake; null does nothing.
void blockPoolGive(void* block);

// blockPoolHeldBytes: bytes of chunks the pool holds from the system right
// now, in use or kept for reuse; what its tests check memory going back by.
std::size_t blockPoolHeldBytes();
