#include "block_pool.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "address_sanitizer.h"
#include "pool_pages.h"

// Under AddressSanitizer every block comes from the general heap, so that
// the sanitizer still sees each node's and part's bounds, its lifetime and
// its leaks, and a block given to free() instead of blockPoolGive is caught.
#define BLOCK_POOL_HEAP_ONLY SUPPORT_ADDRESS_SANITIZER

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
constexpr uint32_t kMapped = 0xFFFFFFFEu;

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

// A block on a free list: the link lives in its payload.
struct FreeBlock {
  FreeBlock* next;
};
constexpr std::size_t kSmallest = sizeof(Header) + sizeof(FreeBlock);

struct Chunk;

// For each class, the chunks that have a free block of it, so that a block
// given back anywhere is found again without a search.
struct ChunkLinks {
  Chunk* prev;
  Chunk* next;
};

// A chunk's record stands at its start; its blocks follow, cut off in order
// from bump.  Each chunk keeps its own free lists, so that a chunk whose
// blocks have all come back is dropped or cut from afresh at once, whatever
// lists its blocks were on.
struct Chunk {
  char* bump;
  char* end;
  char* ready;       // pages below are backed already (see makeReady)
  std::size_t size;  // bytes from the system, this record included
  std::size_t live;  // blocks handed out and not given back
  uint32_t index;    // its slot in Pool::chunks
  FreeBlock* free[kClassCount];
  ChunkLinks withFree[kClassCount];
};
constexpr std::size_t kRecord = (sizeof(Chunk) + 15) & ~std::size_t(15);

char* firstBlock(Chunk* chunk) { return reinterpret_cast<char*>(chunk) + kRecord; }

// Chunk slots: half for the first thread's pool, half for the shared one.
// Enough for all of a 32-bit address space in the smallest chunks' worth of
// growth, and for far more than any message on a 64-bit one.  When a pool's
// slots are all taken, its blocks come from the general heap.
constexpr uint32_t kChunkSlots = 4096;
constexpr uint32_t kPoolSlots = kChunkSlots / 2;
Chunk* chunks[kChunkSlots];

// One pool: its chunks and free lists.  Zero at start-up (constant
// initialised, so it is ready before any other constructor runs).
struct Pool {
  uint32_t firstSlot;
  uint32_t slotsUsed;            // of its slots, those handed out at least once
  Chunk* withFree[kClassCount];  // first chunk with a free block of the class
  Chunk* current;                // the chunk new blocks are cut from
  std::size_t held;              // bytes of its chunks
  std::size_t used;              // bytes of the blocks handed out
};

// The first thread that takes a block owns the first pool and uses it
// without any lock: a program that parses on one thread pays for no atomic
// operation per line.  Every other thread shares the second pool under a
// lock.  A block of the first pool given back by another thread waits on
// the returned stack until the owner takes a block again.
Pool ownPool = {0, 0, {}, nullptr, 0, 0};
Pool sharedPool = {kPoolSlots, 0, {}, nullptr, 0, 0};
std::atomic<std::uintptr_t> owner{0};
std::atomic<bool> sharedBusy{false};
std::atomic<void*> returned{nullptr};

struct SharedLock {
  SharedLock() {
    while (sharedBusy.exchange(true, std::memory_order_acquire)) {
      while (sharedBusy.load(std::memory_order_relaxed)) poolPause();
    }
  }
  ~SharedLock() { sharedBusy.store(false, std::memory_order_release); }
  SharedLock(const SharedLock&) = delete;
  SharedLock& operator=(const SharedLock&) = delete;
};

bool onOwnerThread() {
  std::uintptr_t me = poolThreadId();
  std::uintptr_t first = owner.load(std::memory_order_relaxed);
  if (first == 0) {
    owner.compare_exchange_strong(first, me, std::memory_order_acq_rel);
    first = owner.load(std::memory_order_acquire);
  }
  return first == me;
}

// A block of a megabyte or more (a very long line) has pages of its own,
// huge ones where the system has them, with the size of its run in front
// of its header.  The first thread keeps the last such run it gave back and
// takes it again for the next block that fits, so a long line parsed after
// another costs no fresh pages.
constexpr std::size_t kMappedFrom = std::size_t(1) << 20;
struct MappedHead {
  std::uint64_t runSize;
  Header header;
};
struct MappedRun {
  MappedHead* head;
  std::size_t size;
};
MappedRun keptRun = {nullptr, 0};  // the first thread's only
constexpr std::size_t kKeepAtMost = std::size_t(sizeof(void*) >= 8 ? 64 : 16) << 20;

void* fromPages(std::size_t size, bool owner) {
  if (size > SIZE_MAX - sizeof(MappedHead) - 65536) return nullptr;
  std::size_t need = (size + sizeof(MappedHead) + 4095) & ~std::size_t(4095);
  MappedHead* head = nullptr;
  std::size_t runSize = need;
  if (owner && keptRun.head && keptRun.size >= need) {
    head = keptRun.head;
    runSize = keptRun.size;
    keptRun = MappedRun{nullptr, 0};
  } else {
    head = static_cast<MappedHead*>(poolPagesMap(need));
    if (!head) return nullptr;
  }
  head->runSize = runSize;
  head->header.chunk = 0;
  head->header.sizeClass = kMapped;
  return &head->header + 1;
}

void giveMapped(Header* header, bool owner) {
  MappedHead* head = reinterpret_cast<MappedHead*>(reinterpret_cast<char*>(header) - offsetof(MappedHead, header));
  std::size_t runSize = static_cast<std::size_t>(head->runSize);
  if (owner && runSize > keptRun.size && runSize <= kKeepAtMost) {
    if (keptRun.head) poolPagesUnmap(keptRun.head, keptRun.size);
    keptRun = MappedRun{head, runSize};
    return;
  }
  poolPagesUnmap(head, runSize);
}

void* fromHeap(std::size_t size) {
  if (size > SIZE_MAX - sizeof(Header)) return nullptr;
  Header* header = static_cast<Header*>(std::malloc(sizeof(Header) + size));
  if (!header) return nullptr;
  header->chunk = 0;
  header->sizeClass = kFromHeap;
  return header + 1;
}

void linkWithFree(Pool& pool, Chunk* chunk, uint32_t sizeClass) {
  Chunk* first = pool.withFree[sizeClass];
  chunk->withFree[sizeClass] = ChunkLinks{nullptr, first};
  if (first) first->withFree[sizeClass].prev = chunk;
  pool.withFree[sizeClass] = chunk;
}

void unlinkWithFree(Pool& pool, Chunk* chunk, uint32_t sizeClass) {
  ChunkLinks links = chunk->withFree[sizeClass];
  if (links.prev)
    links.prev->withFree[sizeClass].next = links.next;
  else
    pool.withFree[sizeClass] = links.next;
  if (links.next) links.next->withFree[sizeClass].prev = links.prev;
}

// takeFree: a free block of the class from chunk (which has one).
void* takeFree(Pool& pool, Chunk* chunk, uint32_t sizeClass) {
  FreeBlock* block = chunk->free[sizeClass];
  chunk->free[sizeClass] = block->next;
  if (!block->next) unlinkWithFree(pool, chunk, sizeClass);
  ++chunk->live;
  return block;
}

// takeSlot: a free slot of the pool's, or kChunkSlots when none is left.
uint32_t takeSlot(Pool& pool) {
  if (pool.slotsUsed < kPoolSlots) return pool.firstSlot + pool.slotsUsed++;
  for (uint32_t i = pool.firstSlot; i < pool.firstSlot + kPoolSlots; ++i) {
    if (!chunks[i]) return i;
  }
  return kChunkSlots;
}

// newChunk: makes a fresh chunk the current one; false when none can be
// had.  A new chunk is larger than what is in use and at least twice the
// one it follows, so a large tree takes few chunks, a second tree as large
// as the first fits the chunk the first one left, and chunks are small
// again once large trees have gone.
bool newChunk(Pool& pool) {
  std::size_t size, most;
  poolChunkSizes(&size, &most);
  std::size_t least = pool.current ? pool.current->size * 2 : 0;
  while ((size <= pool.used || size < least) && size < most) size *= 2;
  uint32_t slot = takeSlot(pool);
  if (slot == kChunkSlots) return false;
  Chunk* chunk = static_cast<Chunk*>(poolPagesMap(size));
  if (!chunk) return false;
  // Fresh pages are zero: no free lists yet.
  chunk->size = size;
  chunk->end = reinterpret_cast<char*>(chunk) + size;
  chunk->index = slot;
  chunk->bump = firstBlock(chunk);
  chunk->ready = reinterpret_cast<char*>(chunk);
  chunk->live = 0;
  chunks[slot] = chunk;
  pool.held += size;
  pool.current = chunk;
  return true;
}

// release: gives a chunk that holds no block back to the system.
void release(Pool& pool, Chunk* chunk) {
  chunks[chunk->index] = nullptr;
  pool.held -= chunk->size;
  poolPagesUnmap(chunk, chunk->size);
}

// emptied: chunk's last block has come back.  Its free lists are dropped
// whole, and the chunk is cut from afresh if it is the current one (so
// that one message parsed after another reuses the same pages); any other
// goes back to the system.
void emptied(Pool& pool, Chunk* chunk) {
  for (uint32_t sizeClass = 0; sizeClass < kClassCount; ++sizeClass) {
    if (!chunk->free[sizeClass]) continue;
    unlinkWithFree(pool, chunk, sizeClass);
    chunk->free[sizeClass] = nullptr;
  }
  chunk->bump = firstBlock(chunk);
  if (chunk == pool.current) return;
  release(pool, chunk);
}

void give(Pool& pool, Header* header) {
  pool.used -= classSize(header->sizeClass);
  Chunk* chunk = chunks[header->chunk];
  if (--chunk->live == 0) {
    emptied(pool, chunk);
    return;
  }
  FreeBlock* freed = reinterpret_cast<FreeBlock*>(header + 1);
  freed->next = chunk->free[header->sizeClass];
  if (!freed->next) linkWithFree(pool, chunk, header->sizeClass);
  chunk->free[header->sizeClass] = freed;
}

// takeReturned: the owner's blocks that other threads gave back, back on
// the owner's free lists.
void takeReturned() {
  void* block = returned.exchange(nullptr, std::memory_order_acquire);
  while (block) {
    void* following = static_cast<FreeBlock*>(block)->next;
    give(ownPool, static_cast<Header*>(block) - 1);
    block = following;
  }
}

// Pages of a chunk are backed a step ahead of the cut, in one call per
// step: a deep or wide tree of small parts then costs one call per 64
// pages instead of one page fault per page, and never more than a step of
// pages beyond what it uses.  Steps end on 4 KiB bounds (or the chunk's
// end); where pages are larger the system refuses the advice and pages
// come in on first touch as before.
constexpr std::size_t kReadyStep = std::size_t(256) << 10;

void makeReady(Chunk* chunk) {
  std::size_t left = std::size_t(chunk->end - chunk->bump);
  char* to = left > kReadyStep ? chunk->bump + kReadyStep : chunk->end;
  to = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(to) + 4095) & ~std::uintptr_t(4095));
  if (to > chunk->end) to = chunk->end;
  poolPagesPrepare(chunk->ready, std::size_t(to - chunk->ready));
  chunk->ready = to;
}

void* take(Pool& pool, uint32_t sizeClass) {
  pool.used += classSize(sizeClass);
  // A block given back is taken again first, from the current chunk if it
  // has one, so that memory is reused before more is cut.
  Chunk* chunk = pool.current;
  if (chunk && chunk->free[sizeClass]) return takeFree(pool, chunk, sizeClass);
  if (Chunk* other = pool.withFree[sizeClass]) return takeFree(pool, other, sizeClass);
  std::size_t cut = classSize(sizeClass);
  if ((chunk && std::size_t(chunk->end - chunk->bump) >= cut) || newChunk(pool)) {
    chunk = pool.current;
    Header* header = reinterpret_cast<Header*>(chunk->bump);
    chunk->bump += cut;
    if (chunk->bump > chunk->ready) makeReady(chunk);
    ++chunk->live;
    header->chunk = chunk->index;
    header->sizeClass = sizeClass;
    return header + 1;
  }
  pool.used -= cut;
  return nullptr;
}

}  // namespace

void* blockPoolTake(std::size_t size) {
  if (!BLOCK_POOL_HEAP_ONLY && size >= kMappedFrom) {
    if (void* block = fromPages(size, onOwnerThread())) return block;
  }
  if (BLOCK_POOL_HEAP_ONLY || size > kLargest - sizeof(Header)) return fromHeap(size);
  std::size_t total = size + sizeof(Header) < kSmallest ? kSmallest : size + sizeof(Header);
  uint32_t sizeClass = classOf(total);
  void* block;
  if (onOwnerThread()) {
    if (returned.load(std::memory_order_relaxed)) takeReturned();
    block = take(ownPool, sizeClass);
  } else {
    SharedLock lock;
    block = take(sharedPool, sizeClass);
  }
  // No chunk to be had (out of slots or of pages): the general heap may
  // still have room for one block.
  return block ? block : fromHeap(size);
}

void blockPoolGive(void* block) {
  if (!block) return;
  Header* header = static_cast<Header*>(block) - 1;
  if (header->sizeClass == kMapped) {
    giveMapped(header, onOwnerThread());
    return;
  }
  if (header->sizeClass == kFromHeap) {
    std::free(header);
    return;
  }
  if (header->chunk >= kPoolSlots) {
    SharedLock lock;
    give(sharedPool, header);
  } else if (onOwnerThread()) {
    give(ownPool, header);
  } else {
    FreeBlock* freed = static_cast<FreeBlock*>(block);
    void* first = returned.load(std::memory_order_relaxed);
    do {
      freed->next = static_cast<FreeBlock*>(first);
    } while (!returned.compare_exchange_weak(first, block, std::memory_order_release, std::memory_order_relaxed));
  }
}

std::size_t blockPoolHeldBytes() {
  std::size_t own = 0;
  if (onOwnerThread()) own = ownPool.held;
  SharedLock lock;
  return own + sharedPool.held;
}
