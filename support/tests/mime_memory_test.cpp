#include <gtest/gtest.h>

#include <string>

#include "heap_failure.h"
#include "fixtures.h"
#include "mime_part.h"
#include "part_view.h"
#include "tree_check.h"

namespace {

bool atLineStart(const std::string& text, std::size_t at) {
  return at == 0 || text[at - 1] == '\n' || text[at - 1] == '\r';
}

// A message whose long header and long body line make the line buffer grow,
// once while folding and once for a line of its own, under nested parts.
std::string longLines() {
  std::string mixed = "Content-Type: multipart/mixed; boundary=b\r\n";
  return mixed + "\r\n--b\r\nSubject: " + std::string(70000, 's') + "\r\n\t" + std::string(70000, 't') +
         "\r\n\r\n--b\r\n\r\n" + std::string(300000, 'x') + "\r\n--b--\r\n";
}

// With every allocation from the n-th on refused, the parse stops at the
// start of the line it could not store, says so, and the tree it leaves is
// the tree of the text before that line: nothing torn, nothing lost before
// it.
TEST(MimeMemory, ParseStopsAtTheLineItCouldNotStore) {
  for (const char* file :
       {"nested_multipart.eml", "folded_content_type.eml", "boundary_equals_parent.eml",
        "multipart_preamble_epilogue.eml", "later_content_type.eml", "roundtrip/padded_delimiters.eml", "long lines"}) {
    std::string text;
    if (std::string(file) == "long lines") {
      text = longLines();
    } else {
      ASSERT_TRUE(loadFixture(file, &text)) << file;
    }
    long before = heapRequestCount();
    {
      MimePart whole;
      parseText(text, &whole);
    }
    long needed = heapRequestCount() - before;
    ASSERT_GT(needed, 0) << file;
    for (long n = 0; n <= needed; ++n) {
      MimePart root;
      std::size_t stoppedAt;
      long failed;
      MimePart::Ending ending;
      {
        HeapFailure failure(n);
        const char* cursor = text.c_str();
        ending = root.parseChecked(&cursor, nullptr);
        stoppedAt = static_cast<std::size_t>(cursor - text.c_str());
        failed = failure.refused();
      }
      std::string where = std::string(file) + " with " + std::to_string(n) + " allocations";
      EXPECT_EQ(checkTree(root), "") << where;
      EXPECT_TRUE(atLineStart(text, stoppedAt)) << where << ": stopped at byte " << stoppedAt;
      EXPECT_EQ(failed > 0, n < needed) << where;
      // The caller can tell this stop from one at a delimiter.
      EXPECT_EQ(ending == MimePart::Ending::noMemory, n < needed) << where << ": what parseChecked said";
      MimePart prefix;
      std::size_t prefixStop = parseText(text.substr(0, stoppedAt), &prefix);
      EXPECT_EQ(describe(viewOf(root)), describe(viewOf(prefix))) << where;
      if (n == needed) {
        EXPECT_EQ(prefixStop, stoppedAt) << where;
      }
    }
  }
}

// A parse into a part that has a boundary already: when the Content-Type
// entry cannot be taken in whole (its text, its node or the new boundary's
// copy refused), the parse stops at that entry and the part keeps its old
// boundary, type and subtype.
TEST(MimeMemory, FailedContentTypeEntryLeavesThePartAsItWas) {
  const std::string old = "Content-Type: multipart/mixed; boundary=old\r\n";
  const std::string text = "Subject: x\r\nContent-Type: multipart/alternative; boundary=new\r\n\r\n";
  long before = heapRequestCount();
  {
    MimePart probe;
    parseText(text, &probe);
  }
  long needed = heapRequestCount() - before;
  int stoppedAtEntry = 0;
  for (long n = 0; n < needed; ++n) {
    MimePart root;
    parseText(old, &root);
    std::size_t stoppedAt;
    {
      HeapFailure failure(n);
      stoppedAt = parseText(text, &root);
    }
    if (stoppedAt != 12) continue;
    ++stoppedAtEntry;
    EXPECT_STREQ(root.boundary, "old") << n << " allocations";
    EXPECT_STREQ(root.type, "multipart") << n << " allocations";
    EXPECT_STREQ(root.subType, "mixed") << n << " allocations";
    EXPECT_EQ(linesOf(root.headers), std::vector<std::string>{"Subject: x\r\n"}) << n << " allocations";
  }
  // At least one for its node (text included) and one for the boundary's
  // copy; reading the parameter may take more.
  EXPECT_GE(stoppedAtEntry, 2) << "runs that stopped at the entry";
}

TEST(MimeMemory, NoLineBufferNoParse) {
  MimePart root;
  std::string text = "Subject: x\r\n\r\nbody\r\n";
  HeapFailure failure(0);
  EXPECT_EQ(parseText(text, &root), 0u);
  EXPECT_EQ(root.headers.head, nullptr);
}

TEST(MimeMemory, NewMimePartGivesNull) {
  HeapFailure failure(0);
  MimePart* part = new MimePart;
  EXPECT_EQ(part, nullptr);
}

}  // namespace
