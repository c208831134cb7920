#pragma once
#include <cstddef>
#include <cstdint>

// Where the block pool gets its chunks: whole runs of pages from the system,
// one file per platform.  Nothing is reserved ahead of use.

// poolChunkSizes: the size of the first chunk and the most any chunk grows
// to (both multiples of the page size); later chunks double up to the most.
// A 64-bit build takes large chunks that huge pages can back; a 32-bit one
// (2 GiB of address space shared with the host) takes small ones.
void poolChunkSizes(std::size_t* first, std::size_t* most);

// poolPagesMap: size bytes (a multiple of the page size) of zeroed memory,
// aligned to at least 16 bytes, or null when the system has none.  Where
// the system offers transparent huge pages, the run asks for them; where it
// does not, ordinary pages serve the same way.
void* poolPagesMap(std::size_t size);

// poolPagesPrepare: the size bytes at pages (whole pages of a run from
// poolPagesMap) are about to be written: where the system can, they are
// backed at once, in one call, instead of one page fault each on first
// touch (a fault costs several microseconds on a virtual machine, a tree
// of a few megabytes takes thousands).  Advice only: where it is not to be
// had, the pages come in on first touch as before.
void poolPagesPrepare(void* pages, std::size_t size);

// poolPagesUnmap: gives back a run from poolPagesMap, with its size.
void poolPagesUnmap(void* pages, std::size_t size);

// poolPause: lets another thread run while this one waits for the pool.
void poolPause();

// poolThreadId: a number, never 0, that no other running thread has.
std::uintptr_t poolThreadId();

// pagesPreferHuge: asks that the whole huge pages inside a large block of
// the general heap (one the caller owns, about to be written from start to
// end) be backed by huge pages where the system has them: a block of
// 100 MB then costs 50 page faults instead of 25,000.  Advice only; where
// it is not to be had, nothing changes.
void pagesPreferHuge(void* block, std::size_t size);
