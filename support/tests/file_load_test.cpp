// loadFile and fileExists over a scripted platform: the sizes a 32-bit count
// cannot carry, failed queries and reads, and that every exit closes the file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "file_services_script.h"
#include "file_utils.h"
#include "heap_block_size.h"
#include "heap_failure.h"
#include "printable.h"

namespace {

struct BlockSizeCase {
  uint32_t low;
  uint32_t high;
  // Zero means that no block may be allocated, which is the answer for an empty file as well as
  // for one too large.
  size_t expected;
};

// The block is the file size plus 10 and must fit in 32 bits. 0xFFFFFFF5 + 10 is exactly
// 0xFFFFFFFF and is accepted; 0xFFFFFFF6 + 10 would wrap to 0. A nonzero high half is refused
// whatever the low half holds.
TEST(LoadBlockSize, RefusesSizesThatWouldWrap) {
  const BlockSizeCase cases[] = {
      {0, 0, 0},           {1, 0, 11}, {1000, 0, 1010}, {0xFFFFFFF5u, 0, 0xFFFFFFFFu}, {0xFFFFFFF6u, 0, 0},
      {0xFFFFFFFFu, 0, 0}, {0, 1, 0},  {5, 1, 0},       {5, 0xFFFFFFFFu, 0},
  };
  for (const BlockSizeCase& c : cases)
    EXPECT_EQ(loadBlockSize(c.low, c.high), c.expected) << "size " << c.high << ":" << c.low;
}

struct LoadCase {
  const char* what;
  bool openSucceeds;
  bool sizeSucceeds;
  // The reported size is scripted apart from the content, so a row can claim 4 GiB, or 8 bytes for
  // a file that yields 3.
  uint32_t low;
  uint32_t high;
  bool readSucceeds;
  std::string content;
  // Expected: null or the bytes loaded, and what the platform was asked.
  bool loads;
  std::string bytes;
  int reads;
  // Zero only where the open failed, since there is then nothing to close.
  int closes;
};

TEST(LoadFile, ClosesOnEveryExitAndNeverReadsPastTheBlock) {
  const LoadCase cases[] = {
      {"open fails", false, true, 5, 0, true, "hello", false, "", 0, 0},
      {"size query fails", true, false, 5, 0, true, "hello", false, "", 0, 1},
      {"empty file", true, true, 0, 0, true, "", false, "", 0, 1},
      {"4 GiB and 5 bytes", true, true, 5, 1, true, "hello", false, "", 0, 1},
      {"size 0xFFFFFFFF", true, true, 0xFFFFFFFFu, 0, true, "", false, "", 0, 1},
      {"size 0xFFFFFFF6", true, true, 0xFFFFFFF6u, 0, true, "", false, "", 0, 1},
      {"read fails", true, true, 5, 0, false, "hello", false, "", 1, 1},
      {"whole file", true, true, 5, 0, true, "hello", true, "hello", 1, 1},
      {"file shorter than its size", true, true, 8, 0, true, "abc", true, "abc", 1, 1},
  };
  for (const LoadCase& c : cases) {
    // The script is shared by the tests and also holds the counters, so without this reset the
    // reads and closes of one row would add to the next.
    fileServicesScript = FileServicesScript();
    fileServicesScript.openSucceeds = c.openSucceeds;
    fileServicesScript.sizeSucceeds = c.sizeSucceeds;
    fileServicesScript.sizeLow = c.low;
    fileServicesScript.sizeHigh = c.high;
    fileServicesScript.readSucceeds = c.readSucceeds;
    fileServicesScript.content = c.content;

    char* block = loadFile("scripted");
    EXPECT_EQ(fileServicesScript.reads, c.reads) << c.what << ": reads";
    EXPECT_EQ(fileServicesScript.closes, c.closes) << c.what << ": closes";
    if (!c.loads) {
      EXPECT_EQ(block, nullptr) << c.what << ": gave a block, expected null";
      std::free(block);
      continue;
    }
    ASSERT_NE(block, nullptr) << c.what << ": gave null, expected " << printable(c.bytes);
    // The read asks for the full reported size even when less arrives. For the short file that is
    // 8 bytes asked and 3 received, so the NUL is expected at block[3], while the block itself
    // stays 8 + 10 = 18 bytes.
    EXPECT_EQ(fileServicesScript.readCount, c.low) << c.what << ": bytes asked of the read";
    EXPECT_EQ(std::string(block, c.bytes.size()), c.bytes) << c.what;
    EXPECT_EQ(block[c.bytes.size()], '\0') << c.what << ": no NUL right behind the bytes read";
    const size_t expectedSize = static_cast<size_t>(c.low) + 10;
    // Where the heap reports only a rounded size, the block can be checked only for being large
    // enough.
    if (heapBlockSizeIsExact)
      EXPECT_EQ(heapBlockSize(block), expectedSize) << c.what;
    else
      EXPECT_GE(heapBlockSize(block), expectedSize) << c.what;
    std::free(block);
  }
}

// The block comes through the library's heap seam: when it cannot be had,
// nothing is read, the file is closed and the answer is null.
TEST(LoadFile, NoBlockClosesTheFileAndGivesNull) {
  fileServicesScript = FileServicesScript();
  fileServicesScript.sizeLow = 5;
  fileServicesScript.content = "hello";
  char* block;
  long refused;
  {
    HeapFailure noMemory(0);
    block = loadFile("scripted");
    // Read inside the scope, because the count goes away with noMemory. Exactly one refusal is
    // expected, so a retry after the first failure would show.
    refused = noMemory.refused();
  }
  EXPECT_EQ(block, nullptr) << "gave a block with no memory to be had";
  std::free(block);
  EXPECT_EQ(refused, 1) << "requests refused";
  EXPECT_EQ(fileServicesScript.reads, 0) << "reads";
  EXPECT_EQ(fileServicesScript.closes, 1) << "closes";
}

TEST(FileExists, AnswersForTheFirstEntryFound) {
  struct Case {
    bool found;
    bool isDirectory;
    int expected;
  };
  // A directory counts as not existing: a found entry gives 1 only when it is no directory.
  const Case cases[] = {{false, false, 0}, {true, false, 1}, {true, true, 0}};
  for (const Case& c : cases) {
    fileServicesScript = FileServicesScript();
    fileServicesScript.entryFound = c.found;
    fileServicesScript.entryIsDirectory = c.isDirectory;
    EXPECT_EQ(fileExists("x*"), c.expected) << "found " << c.found << ", directory " << c.isDirectory;
  }
}

}  // namespace
