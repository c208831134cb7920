// What lookup, header editing and the serializer do when the heap refuses a
// request: every request is refused in turn, from the first on, until the
// operation gets through with all it asked for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "heap_failure.h"
#include "mime_part.h"
#include "mime_tree_testing.h"

using namespace mimetesting;

namespace {

// Enough to stop the loops below if an operation never stopped asking.
const long kMostRequests = 10000;

struct EditCase {
  const char* what;
  Lines before;
  const char* name;
  const char* value;
  Lines after;
};

const std::vector<EditCase> kEditCases = {
    {"replace", {"Subject: old\r\n", "\r\n"}, "Subject", "new", {"Subject: new\r\n", "\r\n"}},
    {"insert", {"Subject: old\r\n", "\r\n"}, "To", "x\r\n", {"Subject: old\r\n", "To: x\r\n", "\r\n"}},
    {"append to an empty list", {}, "To", "x", {"To: x\r\n"}},
    {"remove", {"Subject: old\r\n", "\r\n"}, "subject", "", {"\r\n"}},
};

TEST(MemoryRunsOut, SetHeaderLeavesTheHeadersAsTheyWere) {
  for (const EditCase& c : kEditCases) {
    bool done = false;
    for (long granted = 0; granted < kMostRequests && !done; ++granted) {
      MimePart part;
      fillList(part.headers, c.before);
      long refused;
      bool changed;
      {
        HeapFailure failure(granted);
        changed = part.setHeader(c.name, c.value);
        refused = failure.refused();
      }
      EXPECT_EQ(changed, refused == 0) << c.what << " with " << granted << " requests granted: the answer";
      EXPECT_EQ(listProblems(part.headers), "") << c.what << " with " << granted << " granted";
      Lines expected = refused == 0 ? c.after : c.before;
      EXPECT_EQ(printable(linesOf(part.headers)), printable(expected))
          << c.what << " with " << granted << " requests granted, " << refused << " refused";
      done = refused == 0;
    }
    EXPECT_TRUE(done) << c.what << " never got through";
  }
}

// A tree that makes the serializer grow its text block and its stack of
// open parts: 100 levels, each with a line of 2 KiB.
void buildDeepTree(MimePart& root) {
  fillPart(root, {"multipart", "mixed", "b", {"\r\n"}});
  std::string line(2048, 'x');
  line += "\r\n";
  MimePart* parent = &root;
  for (int i = 0; i < 100; ++i) {
    parent = addChild(*parent, newPart({"multipart", "mixed", "b", {"\r\n"}, {line}, {"t\r\n"}}));
  }
}

TEST(MemoryRunsOut, SerializeGivesNullAndFreesEverything) {
  MimePart root;
  buildDeepTree(root);
  std::string expected = referenceText(root);
  std::string before = describeTree(root);
  bool done = false;
  long attempts = 0;
  for (long granted = 0; granted < kMostRequests && !done; ++granted) {
    char* block;
    long refused;
    {
      HeapFailure failure(granted);
      block = root.serialize();
      refused = failure.refused();
    }
    ++attempts;
    if (refused == 0) {
      ASSERT_NE(block, nullptr);
      EXPECT_TRUE(std::string(block) == expected) << "text differs with " << granted << " granted";
      done = true;
    } else {
      // Leaks of the abandoned blocks show up under the sanitizers.
      EXPECT_EQ(block, nullptr) << "a result although " << refused << " requests were refused";
    }
    free(block);
  }
  EXPECT_TRUE(done);
  // The serializer grows its stack of open parts twice for 100 levels (64,
  // then 128 entries) while it counts, then takes one block of exactly the
  // text's size: three requests refused in turn, then the run that gets
  // through.  A tree of 64 levels or fewer would ask one request less.
  EXPECT_GE(attempts, 4);
  EXPECT_EQ(describeTree(root), before);
  releaseChildren(root);
}

TEST(MemoryRunsOut, FindByTypeGivesNullWhenItsStackCannotGrow) {
  // Every level has a later sibling, so more siblings wait than fit in the
  // search's own small array.
  MimePart root;
  fillPart(root, {"multipart", "mixed", "b"});
  MimePart* parent = &root;
  MimePart* target = nullptr;
  for (int i = 0; i < 300; ++i) {
    MimePart* inner = addChild(*parent, newPart({"multipart", "mixed", "b"}));
    MimePart* aside = addChild(*parent, newPart({"text", i == 0 ? "plain" : "other"}));
    if (i == 0) target = aside;
    parent = inner;
  }
  bool done = false;
  for (long granted = 0; granted < kMostRequests && !done; ++granted) {
    MimePart* found;
    long refused;
    {
      HeapFailure failure(granted);
      found = root.findByType("text", "plain");
      refused = failure.refused();
    }
    if (refused == 0) {
      EXPECT_EQ(found, target);
      done = true;
    } else {
      EXPECT_EQ(found, nullptr) << "with " << granted << " granted";
    }
  }
  EXPECT_TRUE(done);
  releaseChildren(root);
}

}  // namespace
