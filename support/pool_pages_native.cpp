#include "pool_pages.h"

#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>

#include <cstdint>

namespace {
// Huge pages on x86-64 and most 64-bit systems are 2 MiB: a chunk aligned
// to that and a multiple of it can be backed by them whole.
constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr bool kWide = sizeof(void*) >= 8;
}  // namespace

// A small message costs no more than a small chunk: chunks start at
// 256 KiB on ordinary pages, and huge pages come in only for chunks of
// 8 MiB and more, where a last huge page half used is little beside the
// rest.
void poolChunkSizes(std::size_t* first, std::size_t* most) {
  *first = std::size_t(kWide ? 256 : 64) << 10;
  *most = kWide ? std::size_t(64) << 20 : std::size_t(1) << 20;
}

void* poolPagesMap(std::size_t size) {
  if (!kWide || size < 4 * kHugePage) {
    void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return pages == MAP_FAILED ? nullptr : pages;
  }
  // Map one huge page more than needed and cut the run down to an aligned
  // one, so that every 2 MiB of it can be one page: one fault instead of
  // 512 on first touch.
  std::size_t padded = size + kHugePage;
  if (padded < size) return nullptr;
  void* raw = mmap(nullptr, padded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  std::uintptr_t start = reinterpret_cast<std::uintptr_t>(raw);
  std::uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
  if (aligned > start) munmap(raw, aligned - start);
  std::uintptr_t end = start + padded;
  if (end > aligned + size) munmap(reinterpret_cast<void*>(aligned + size), end - (aligned + size));
  void* pages = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
  // Only advice: a system without huge pages, or with them switched off,
  // refuses it and the run stays on ordinary pages.
  madvise(pages, size, MADV_HUGEPAGE);
#endif
  return pages;
}

void pagesPreferHuge(void* block, std::size_t size) {
#ifdef MADV_HUGEPAGE
  if (!kWide || size < 2 * kHugePage) return;
  std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(block) + kHugePage - 1) & ~(kHugePage - 1);
  std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(block) + size) & ~(kHugePage - 1);
  if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#endif
}

void poolPagesPrepare(void* pages, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
  madvise(pages, size, MADV_POPULATE_WRITE);
#else
  (void)pages;
  (void)size;
#endif
}

void poolPagesUnmap(void* pages, std::size_t size) { munmap(pages, size); }

void poolPause() { sched_yield(); }

std::uintptr_t poolThreadId() { return std::uintptr_t(pthread_self()); }
