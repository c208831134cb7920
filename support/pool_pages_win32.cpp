#include "pool_pages.h"

#include <windows.h>

// Ordinary pages only: large pages need a privilege a mail client's user
// does not hold, and the 2 GiB of address space is the host's too, so the
// chunks stay small and each is committed as it is taken.
void poolChunkSizes(std::size_t* first, std::size_t* most) {
  *first = std::size_t(64) << 10;
  *most = std::size_t(1) << 20;
}

void* poolPagesMap(std::size_t size) { return VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE); }

void pagesPreferHuge(void*, std::size_t) {}

// Committed pages still fault in one at a time on first touch; Windows
// offers no cheap way to back anonymous memory ahead of use.
void poolPagesPrepare(void*, std::size_t) {}

void poolPagesUnmap(void* pages, std::size_t) { VirtualFree(pages, 0, MEM_RELEASE); }

void poolPause() { Sleep(0); }

std::uintptr_t poolThreadId() { return GetCurrentThreadId(); }
