#include "block_pool.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>

#include "pool_pages.h"

// Under AddressSanitizer every block comes from the general heap, so that
// the sanitizer still sees each node's and part's bounds, its lifetime and
// its leaks, and a block given to free() instead of blockPoolGive is caught.
#if defined(__SANITIZE_ADDRESS__)
#define BLOCK_POOL_HEAP_ONLY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BLOCK_POOL_HEAP_ONLY 1
#endif
#endif
#ifndef BLOCK_POOL_HEAP_ONLY
#define BLOCK_POOL_HEAP_ONLY 0
#endif

namespace {

// Every block is preceded by its header: the chunk it was cut from and its
// size class, or kFromHeap for a block of the general heap (too large for a
// class, or taken when no chunk could be had).
struct Header {
  uint32_t chunk;
  uint32_t sizeClass;
};
static_assert(sizeof(Header) == 8, "blocks stay 8-byte aligned");
constexpr uint32_t kFromHeap = 0xFFFFFFFFu;

// Size classes, header included: 8 bytes apart up to 512 (a stored line is
// a node of 20 or 32 bytes and its text, so most lines land here and lose
// at most 7 bytes to rounding), then eight classes per doubling up to
// 16 KiB.  Anything larger comes from the general heap.
constexpr std::size_t kFineLimit = 512;
constexpr std::size_t kLargest = 16384;
constexpr uint32_t kClassCount = 105;

unsigned floorLog2(std::size_t n) {
  unsigned e = 0;
  while ((n >> e) > 1) ++e;
  return e;
}

uint32_t classOf(std::size_t total) {
  if (total <= kFineLimit) return uint32_t((total + 7) / 8);
  std::size_t n = total - 1;
  unsigned e = floorLog2(n);
  return uint32_t(65 + (e - 9) * 8 + ((n >> (e - 3)) & 7));
}

std::size_t classSize(uint32_t sizeClass) {
  if (sizeClass <= 64) return std::size_t(sizeClass) * 8;
  uint32_t k = sizeClass - 65;
  return std::size_t(9 + k % 8) << (6 + k / 8);
}

// A block on a free list: the links live in its payload, so the smallest
// class (24 bytes) has room for them behind its header.
struct FreeBlock {
  FreeBlock* prev;
  FreeBlock* next;
};
constexpr std::size_t kSmallest = sizeof(Header) + sizeof(FreeBlock);

// A chunk's record stands at its start; its blocks follow, cut off in order
// from bump, so walking from the first block to bump visits every block it
// ever handed out.
struct Chunk {
  char* bump;
  char* end;
  std::size_t size;  // bytes from the system, this record included
  std::size_t live;  // blocks handed out and not given back
  uint32_t index;    // its slot in Pool::chunks
};
constexpr std::size_t kRecord = (sizeof(Chunk) + 15) & ~std::size_t(15);

char* firstBlock(Chunk* chunk) { return reinterpret_cast<char*>(chunk) + kRecord; }

// Enough slots for all of a 32-bit address space in the smallest chunks'
// worth of growth, and for far more than any message on a 64-bit one.  When
// they are all taken, blocks come from the general heap.
constexpr uint32_t kChunkSlots = 4096;

// The whole state: zero at start-up (constant initialised, so it is ready
// before any other constructor runs) and guarded by busy.
struct Pool {
  std::atomic<bool> busy{false};
  FreeBlock* free[kClassCount]{};
  Chunk* chunks[kChunkSlots]{};
  uint32_t slotsUsed = 0;      // slots below this have been handed out at least once
  Chunk* current = nullptr;    // the chunk new blocks are cut from
  Chunk* spare = nullptr;      // an emptied chunk kept for the next message
  std::size_t nextSize = 0;
  std::size_t held = 0;
};
Pool pool;

struct Lock {
  Lock() {
    while (pool.busy.exchange(true, std::memory_order_acquire)) {
      while (pool.busy.load(std::memory_order_relaxed)) poolPause();
    }
  }
  ~Lock() { pool.busy.store(false, std::memory_order_release); }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;
};

void* fromHeap(std::size_t size) {
  if (size > SIZE_MAX - sizeof(Header)) return nullptr;
  Header* header = static_cast<Header*>(std::malloc(sizeof(Header) + size));
  if (!header) return nullptr;
  header->chunk = 0;
  header->sizeClass = kFromHeap;
  return header + 1;
}

void unlinkFree(FreeBlock* block, uint32_t sizeClass) {
  if (block->prev) block->prev->next = block->next;
  else pool.free[sizeClass] = block->next;
  if (block->next) block->next->prev = block->prev;
}

void pushFree(FreeBlock* block, uint32_t sizeClass) {
  block->prev = nullptr;
  block->next = pool.free[sizeClass];
  if (block->next) block->next->prev = block;
  pool.free[sizeClass] = block;
}

// takeSlot: a free slot of Pool::chunks, or kChunkSlots when none is left.
uint32_t takeSlot() {
  if (pool.slotsUsed < kChunkSlots) return pool.slotsUsed++;
  for (uint32_t i = 0; i < kChunkSlots; ++i) {
    if (!pool.chunks[i]) return i;
  }
  return kChunkSlots;
}

// newChunk: makes a spare or a fresh chunk the current one; false when
// neither can be had.
bool newChunk() {
  Chunk* chunk = nullptr;
  if (pool.spare) {
    chunk = pool.spare;
    pool.spare = nullptr;
  } else {
    std::size_t first, most;
    poolChunkSizes(&first, &most);
    std::size_t size = pool.nextSize < first ? first : pool.nextSize;
    uint32_t slot = takeSlot();
    if (slot == kChunkSlots) return false;
    chunk = static_cast<Chunk*>(poolPagesMap(size));
    if (!chunk) return false;
    chunk->size = size;
    chunk->end = reinterpret_cast<char*>(chunk) + size;
    chunk->index = slot;
    pool.chunks[slot] = chunk;
    pool.held += size;
    pool.nextSize = size < most / 2 ? size * 2 : most;
  }
  chunk->bump = firstBlock(chunk);
  chunk->live = 0;
  pool.current = chunk;
  return true;
}

// release: gives a chunk that holds no block back to the system.
void release(Chunk* chunk) {
  pool.chunks[chunk->index] = nullptr;
  pool.held -= chunk->size;
  poolPagesUnmap(chunk, chunk->size);
}

// emptied: chunk's last block (given) has come back.  Its other blocks are
// all on free lists; they leave them, and the chunk is cut from afresh if it
// is the current one.  Otherwise the larger of it and the spare is kept
// for the next message, so that one parsed after another does not pay for
// fresh pages again, and the other goes back to the system.
void emptied(Chunk* chunk, char* given) {
  for (char* at = firstBlock(chunk); at < chunk->bump;) {
    Header* header = reinterpret_cast<Header*>(at);
    if (reinterpret_cast<char*>(header + 1) != given) {
      unlinkFree(reinterpret_cast<FreeBlock*>(header + 1), header->sizeClass);
    }
    at += classSize(header->sizeClass);
  }
  chunk->bump = firstBlock(chunk);
  if (chunk == pool.current) return;
  if (pool.spare && pool.spare->size >= chunk->size) {
    release(chunk);
    return;
  }
  if (pool.spare) release(pool.spare);
  pool.spare = chunk;
}

}  // namespace

void* blockPoolTake(std::size_t size) {
  if (BLOCK_POOL_HEAP_ONLY || size > kLargest - sizeof(Header)) return fromHeap(size);
  std::size_t total = size + sizeof(Header) < kSmallest ? kSmallest : size + sizeof(Header);
  uint32_t sizeClass = classOf(total);
  {
    Lock lock;
    if (FreeBlock* block = pool.free[sizeClass]) {
      unlinkFree(block, sizeClass);
      ++pool.chunks[reinterpret_cast<Header*>(block)[-1].chunk]->live;
      return block;
    }
    std::size_t cut = classSize(sizeClass);
    Chunk* chunk = pool.current;
    if ((chunk && std::size_t(chunk->end - chunk->bump) >= cut) || newChunk()) {
      chunk = pool.current;
      Header* header = reinterpret_cast<Header*>(chunk->bump);
      chunk->bump += cut;
      ++chunk->live;
      header->chunk = chunk->index;
      header->sizeClass = sizeClass;
      return header + 1;
    }
  }
  // No chunk to be had (out of slots or of pages): the general heap may
  // still have room for one block.
  return fromHeap(size);
}

void blockPoolGive(void* block) {
  if (!block) return;
  Header* header = static_cast<Header*>(block) - 1;
  if (header->sizeClass == kFromHeap) {
    std::free(header);
    return;
  }
  Lock lock;
  Chunk* chunk = pool.chunks[header->chunk];
  if (--chunk->live == 0) {
    emptied(chunk, static_cast<char*>(block));
  } else {
    pushFree(static_cast<FreeBlock*>(block), header->sizeClass);
  }
}

std::size_t blockPoolHeldBytes() {
  Lock lock;
  return pool.held;
}
