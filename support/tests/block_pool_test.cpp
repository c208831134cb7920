#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "address_sanitizer.h"
#include "block_pool.h"

// Under AddressSanitizer the pool hands out blocks of the general heap, so
// that the sanitizer sees them; what is said about chunks and reuse holds
// only for the pool proper.
constexpr bool kPooled = !SUPPORT_ADDRESS_SANITIZER;

namespace {

// A block filled with a pattern of its own, so that two blocks that overlap,
// or a block reused while still handed out, show up as a changed pattern.
struct Taken {
  unsigned char* bytes;
  std::size_t size;
  unsigned char mark;
};

Taken take(std::size_t size, unsigned char mark) {
  Taken t{static_cast<unsigned char*>(blockPoolTake(size)), size, mark};
  if (t.bytes) std::memset(t.bytes, mark, size);
  return t;
}

// intact: "" when every byte still holds the block's mark, else where not.
std::string intact(const Taken& t) {
  for (std::size_t i = 0; i < t.size; ++i) {
    if (t.bytes[i] != t.mark) {
      return "byte " + std::to_string(i) + " of a block of " + std::to_string(t.size) + " is " +
             std::to_string(t.bytes[i]) + ", expected " + std::to_string(t.mark);
    }
  }
  return "";
}

// Sizes on both sides of every boundary the pool has: the smallest class,
// the end of the 8-byte classes, the first coarse classes, the largest
// pooled block and the first one of the general heap.
const std::size_t kSizes[] = {0,   1,   7,    8,    15,    16,    17,    100,    503,     504,     505,
                              568, 569, 1000, 4096, 16375, 16376, 16377, 100000, 1048575, 1048576, 3000000};

TEST(BlockPool, EveryBlockIsAlignedWritableAndApart) {
  std::vector<Taken> blocks;
  unsigned char mark = 1;
  for (int round = 0; round < 3; ++round) {
    for (std::size_t size : kSizes) {
      Taken t = take(size, mark++);
      ASSERT_NE(t.bytes, nullptr) << "blockPoolTake(" << size << ")";
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(t.bytes) % 8, 0u)
          << "blockPoolTake(" << size << ") gave " << static_cast<void*>(t.bytes) << ", expected 8-byte alignment";
      blocks.push_back(t);
    }
  }
  for (const Taken& t : blocks) {
    EXPECT_EQ(intact(t), "");
    blockPoolGive(t.bytes);
  }
}

TEST(BlockPool, GivenBlockIsTheNextOfItsSize) {
  if (!kPooled) GTEST_SKIP() << "blocks come from the general heap in this build";
  for (std::size_t size : kSizes) {
    if (size > 16376) continue;  // general heap: no promise about addresses
    Taken keep = take(size, 0x5A);
    void* first = blockPoolTake(size);
    blockPoolGive(first);
    void* again = blockPoolTake(size);
    EXPECT_EQ(again, first) << "blockPoolTake(" << size << ") after giving back " << first;
    blockPoolGive(again);
    EXPECT_EQ(intact(keep), "") << "a neighbour of the block given back and taken again";
    blockPoolGive(keep.bytes);
  }
}

// A block of a megabyte or more has pages of its own; the last one given
// back is taken again for the next block it can hold, larger or smaller.
TEST(BlockPool, LargeBlockPagesAreTakenAgain) {
  if (!kPooled) GTEST_SKIP() << "blocks come from the general heap in this build";
  void* first = blockPoolTake(3000000);
  ASSERT_NE(first, nullptr);
  blockPoolGive(first);
  for (std::size_t size : {std::size_t(2000000), std::size_t(3000000), std::size_t(1048576)}) {
    Taken t = take(size, 0x77);
    EXPECT_EQ(static_cast<void*>(t.bytes), first) << "blockPoolTake(" << size << ") after giving back 3,000,000 bytes";
    EXPECT_EQ(intact(t), "");
    blockPoolGive(t.bytes);
  }
  Taken larger = take(5000000, 0x78);
  EXPECT_NE(static_cast<void*>(larger.bytes), first) << "a block larger than the pages kept";
  EXPECT_EQ(intact(larger), "");
  blockPoolGive(larger.bytes);
}

TEST(BlockPool, BlocksGivenBackOneByOneLeaveTheOthersAlone) {
  // Blocks of many sizes, every other one given back and taken again with
  // other sizes: the survivors keep their bytes.
  std::vector<Taken> blocks;
  for (int i = 0; i < 20000; ++i) blocks.push_back(take(24 + (i * 37) % 900, static_cast<unsigned char>(i)));
  for (std::size_t i = 0; i < blocks.size(); i += 2) {
    blockPoolGive(blocks[i].bytes);
    blocks[i] = take(16 + (i * 53) % 1200, static_cast<unsigned char>(i + 101));
    ASSERT_NE(blocks[i].bytes, nullptr);
  }
  for (const Taken& t : blocks) {
    ASSERT_EQ(intact(t), "");
  }
  for (const Taken& t : blocks) blockPoolGive(t.bytes);
}

TEST(BlockPool, MemoryOfAllBlocksGoesBackAndIsReused) {
  if (!kPooled) GTEST_SKIP() << "blocks come from the general heap in this build";
  // Enough blocks for several chunks, on every build: once they are all
  // back, the pool keeps only the chunk it cuts from, and the same work
  // done again and again takes no more from the system each time.
  const std::size_t kCount = 200000, kSize = 100;
  std::vector<std::size_t> peak, after;
  for (int round = 0; round < 4; ++round) {
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < kCount; ++i) {
      blocks.push_back(blockPoolTake(kSize));
      ASSERT_NE(blocks.back(), nullptr);
    }
    peak.push_back(blockPoolHeldBytes());
    for (void* block : blocks) blockPoolGive(block);
    after.push_back(blockPoolHeldBytes());
  }
  EXPECT_GE(peak[0], kCount * kSize) << "chunks held with " << kCount << " blocks of " << kSize << " bytes";
  // The first time the blocks took several chunks: all but one go back.
  EXPECT_LT(after[0], peak[0]) << "chunks held once every block came back";
  for (int round = 1; round < 4; ++round) {
    EXPECT_LE(after[round], peak[round]) << "chunks held once every block came back, round " << round;
  }
  EXPECT_EQ(peak[3], peak[2]) << "chunks held for the same work, fourth time against third";
}

TEST(BlockPool, ThreeThreadsAtOnce) {
  auto work = [](unsigned char mark, std::string* fault) {
    std::vector<Taken> blocks;
    for (int i = 0; i < 30000; ++i) {
      blocks.push_back(take(8 + (i * 13) % 300, mark));
      if (i % 3 == 2) {
        blockPoolGive(blocks[blocks.size() - 2].bytes);
        blocks.erase(blocks.end() - 2);
      }
    }
    for (const Taken& t : blocks) {
      if (fault->empty()) *fault = intact(t);
      blockPoolGive(t.bytes);
    }
  };
  // This thread (the pool's first) and two more, all at once.
  std::string faultA, faultB, faultHere;
  std::thread a(work, 0xA1, &faultA);
  std::thread b(work, 0xB2, &faultB);
  work(0xC3, &faultHere);
  a.join();
  b.join();
  EXPECT_EQ(faultA, "");
  EXPECT_EQ(faultB, "");
  EXPECT_EQ(faultHere, "");
}

// Blocks taken on one thread and given back on another are reused by the
// thread that took them: the same work again takes no more memory.
TEST(BlockPool, BlocksGivenBackOnAnotherThreadAreReused) {
  if (!kPooled) GTEST_SKIP() << "blocks come from the general heap in this build";
  const std::size_t kCount = 100000, kSize = 60;
  std::size_t held = 0;
  for (int round = 0; round < 3; ++round) {
    std::vector<Taken> blocks;
    for (std::size_t i = 0; i < kCount; ++i) blocks.push_back(take(kSize, static_cast<unsigned char>(i)));
    std::string fault;
    for (const Taken& t : blocks) {
      if (fault.empty()) fault = intact(t);
    }
    EXPECT_EQ(fault, "") << "round " << round;
    std::thread other([&blocks] {
      for (const Taken& t : blocks) blockPoolGive(t.bytes);
    });
    other.join();
    if (round == 0)
      held = blockPoolHeldBytes();
    else
      EXPECT_LE(blockPoolHeldBytes(), held) << "chunks held after round " << round;
  }
}

}  // namespace
