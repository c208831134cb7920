#include <gtest/gtest.h>

#include <cstddef>

#include "heap_resize.h"

namespace {

// How a stack's array grows: doubling while small, one jump to a block the
// heap maps on its own, doubling again after that, and 0 where the next
// size would not fit a size_t.
struct GrowthCase {
  std::size_t capacity;
  std::size_t itemSize;
  std::size_t expected;
};

constexpr std::size_t kMost = static_cast<std::size_t>(-1);
// The largest power of two whose block of 8-byte items fits a size_t.
constexpr std::size_t kLargest8 = (kMost / 8 + 1) / 2;

const GrowthCase kGrowthCases[] = {
    {0, 24, 16},
    {16, 24, 32},
    {64, 24, 128},       // 3 KiB: still small
    {128, 24, 16384},    // 6 KiB would pass 4 KiB: on to 384 KiB
    {16384, 24, 32768},  // mapped already: doubles
    {256, 16, 16384},    // 8 KiB would pass 4 KiB: on to 256 KiB
    {2048, 8, 32768},    // 32 KiB: on to 256 KiB
    {16, 4096, 64},      // 128 KiB: on to 256 KiB
    {kLargest8 / 2, 8, kLargest8},
    {kLargest8, 8, 0},
    {kMost / 2 + 1, 1, 0},
};

TEST(GrownCount, Table) {
  for (const GrowthCase& c : kGrowthCases) {
    std::size_t got = grownCount(c.capacity, c.itemSize);
    EXPECT_EQ(got, c.expected) << "grownCount(" << c.capacity << ", " << c.itemSize << ") gave " << got << ", expected "
                               << c.expected;
  }
}

}  // namespace
