/*
 * Builds part trees by hand and checks the text that serialize() makes of them. A table pairs
 * small trees with their exact text, and each text is also held against a reference writer and the
 * streamed form. Further tests cover starting below the root, leaving the tree unchanged, the size
 * of the returned block, and trees 100,000 parts wide or deep. The trees do not come from the
 * parser, so they can hold states such as empty lines or a null boundary, and each test releases
 * the children it added once its checks are done.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "heap_block_size.h"
#include "mime_part.h"
#include "mime_tree_testing.h"
#include "stack_thread.h"

using namespace mimetesting;

namespace {

// One tree and its text. build gets a freshly made, empty part and fills it in place; the children
// it adds are left for the test to release.
struct SerializeCase {
  const char* what;
  std::function<void(MimePart&)> build;
  std::string expected;
};

// The braces given to fillPart and newPart hold type, subtype, boundary, headers, body and
// trailer, in that order; the ones left off at the end stay empty. LeavesTheTreeAsItWas picks an
// entry by its index, so a case inserted near the top changes which tree that test uses.
const std::vector<SerializeCase> kSerializeCases = {
    {"an empty part is the empty text", [](MimePart&) {}, ""},
    {"a part without children: headers, then body, each line as stored",
     [](MimePart& p) {
       fillPart(p, {"text", "plain", nullptr, {"A: 1\r\n", "B: 2\r\n\tfold\r\n", "\r\n"}, {"one\r\n", "two\r\n"}});
     },
     "A: 1\r\nB: 2\r\n\tfold\r\n\r\none\r\ntwo\r\n"},
    {"a boundary and trailer without children: no delimiter, no trailer",
     [](MimePart& p) {
       fillPart(p, {"multipart", "mixed", "b", {"\r\n"}, {"pre\r\n"}, {"after\r\n"}});
     },
     "\r\npre\r\n"},
    {"a boundary without children whose closing line was read: the line and the trailer come back",
     [](MimePart& p) {
       fillPart(p, {"multipart", "mixed", "b", {"\r\n"}, {"pre\r\n"}, {"after\r\n"}});
       // The flag is the only difference from the tree before: without children, it alone brings
       // out the closing line and the trailer.
       p.closed = true;
     },
     "\r\npre\r\n--b--\r\nafter\r\n"},
    {"padding behind the boundary comes back on the line where it stood",
     [](MimePart& p) {
       fillPart(p, {"multipart", "mixed", "b", {"\r\n"}, {}, {"epi\r\n"}});
       p.closed = true;
       // Padding goes between the boundary and the line end: "\t " gives "--b--\t \r\n". The
       // second child has no padding, so its line is plain "--b\r\n" although the first child's
       // has two blanks.
       p.closingPadding = copyText("\t ");
       addChild(p, newPart({"text", "plain", nullptr, {"\r\n"}, {"first\r\n"}}))->openingPadding = copyText("  ");
       addChild(p, newPart({"text", "plain", nullptr, {"\r\n"}, {"second\r\n"}}));
     },
     "\r\n--b  \r\n\r\nfirst\r\n--b\r\n\r\nsecond\r\n--b--\t \r\nepi\r\n"},
    {"two children between delimiters, then the closing line and trailer",
     [](MimePart& p) {
       // closed stays unset here, yet the closing line and trailer are expected: having children
       // is enough.
       fillPart(p, {"multipart", "mixed", "b", {"H: 1\r\n", "\r\n"}, {"pre\r\n"}, {"epi\r\n"}});
       addChild(p, newPart({"text", "plain", nullptr, {"\r\n"}, {"first\r\n"}}));
       addChild(p, newPart({"text", "plain", nullptr, {"\r\n"}, {"second\r\n"}}));
     },
     "H: 1\r\n\r\npre\r\n--b\r\n\r\nfirst\r\n--b\r\n\r\nsecond\r\n--b--\r\nepi\r\n"},
    {"nested multiparts close inside out, each with its trailer",
     [](MimePart& p) {
       fillPart(p, {"multipart", "mixed", "outer", {"\r\n"}, {}, {"outer-epi\r\n"}});
       // The inner trailer belongs between "--inner--" and the next "--outer", before the outer
       // part goes on.
       MimePart* inner = addChild(p, newPart({"multipart", "alternative", "inner", {"\r\n"}, {}, {"inner-epi\r\n"}}));
       addChild(*inner, newPart({"text", "plain", nullptr, {"\r\n"}, {"a\r\n"}}));
       addChild(*inner, newPart({"text", "html", nullptr, {"\r\n"}, {"b\r\n"}}));
       addChild(p, newPart({"text", "plain", nullptr, {"\r\n"}, {"c\r\n"}}));
     },
     "\r\n--outer\r\n\r\n--inner\r\n\r\na\r\n--inner\r\n\r\nb\r\n--inner--\r\ninner-epi\r\n"
     "--outer\r\n\r\nc\r\n--outer--\r\nouter-epi\r\n"},
    {"a child's boundary equal to its parent's",
     [](MimePart& p) {
       fillPart(p, {"multipart", "mixed", "same", {"\r\n"}});
       MimePart* inner = addChild(p, newPart({"multipart", "mixed", "same", {"\r\n"}}));
       addChild(*inner, newPart({"text", "plain", nullptr, {"\r\n"}, {"x\r\n"}}));
     },
     "\r\n--same\r\n\r\n--same\r\n\r\nx\r\n--same--\r\n--same--\r\n"},
    {"an empty child is just its delimiter",
     [](MimePart& p) {
       // Type and subtype are set but no header line is, so neither shows in the text: headers
       // come from the stored lines alone, and no blank line is supplied.
       fillPart(p, {"multipart", "mixed", "b"});
       addChild(p, newPart({}));
     },
     "--b\r\n--b--\r\n"},
    {"children without a boundary get the empty one",
     [](MimePart& p) {
       // A null boundary is written like "": "--" opens the child and "--" plus "--" closes the
       // part.
       fillPart(p, {"multipart", "mixed", nullptr, {"\r\n"}});
       addChild(p, newPart({"text", "plain", nullptr, {}, {"x\r\n"}}));
     },
     "\r\n--\r\nx\r\n----\r\n"},
    {"a node of length 0 adds nothing and the lines behind it stay",
     [](MimePart& p) {
       // The empty nodes stand first, in the middle and between trailer lines, so a writer that
       // took length 0 for the end of a list would lose text in each.
       fillPart(p, {"multipart",
                    "mixed",
                    "b",
                    {"A: 1\r\n", "", "B: 2\r\n", "\r\n"},
                    {"", "pre\r\n"},
                    {"t1\r\n", "", "t2\r\n"}});
       addChild(p, newPart({"text", "plain", nullptr, {"\r\n"}, {"x\r\n", "", "y\r\n"}}));
     },
     "A: 1\r\nB: 2\r\n\r\npre\r\n--b\r\n\r\nx\r\ny\r\n--b--\r\nt1\r\nt2\r\n"},
    {"a line without a line end runs into the next one",
     [](MimePart& p) {
       // No line end is added to stored lines: the "\r\n" meant as the blank line ends "A: 1"
       // instead, and the body follows at once.
       fillPart(p, {"text", "plain", nullptr, {"A: 1", "\r\n"}, {"x"}});
     },
     "A: 1\r\nx"},
};

TEST(Serialize, TableOfTrees) {
  for (const SerializeCase& c : kSerializeCases) {
    MimePart part;
    c.build(part);
    std::string got = takeText(part.serialize());
    EXPECT_EQ(printable(got), printable(c.expected)) << c.what << "\n" << describeTree(part);
    EXPECT_EQ(printable(got), printable(referenceText(part))) << c.what << " (recursive reference)";
    // Compared with got rather than the expected text, so a failure here alone means the two ways
    // of writing disagree.
    EXPECT_EQ(printable(streamedText(part)), printable(got)) << c.what << " (written in pieces)";
    releaseChildren(part);
  }
}

// Only the part's own subtree is written, never its later siblings.
TEST(Serialize, StartingAtAChildLeavesItsSiblingsOut) {
  MimePart root;
  fillPart(root, {"multipart", "mixed", "b", {"\r\n"}});
  MimePart* first = addChild(root, newPart({"multipart", "mixed", "c", {"\r\n"}}));
  addChild(*first, newPart({"text", "plain", nullptr, {"\r\n"}, {"in\r\n"}}));
  addChild(root, newPart({"text", "plain", nullptr, {"\r\n"}, {"sibling\r\n"}}));
  // The line "--b" that opens this child belongs to root and is missing too.
  EXPECT_EQ(printable(takeText(first->serialize())), printable("\r\n--c\r\n\r\nin\r\n--c--\r\n"));
  releaseChildren(root);
}

TEST(Serialize, LeavesTheTreeAsItWas) {
  MimePart root;
  // Entry 4, counted from 0, is the one with padding, a closing line that was read and a trailer.
  kSerializeCases[4].build(root);
  std::string before = describeTree(root);
  std::string first = takeText(root.serialize());
  EXPECT_EQ(describeTree(root), before);
  EXPECT_EQ(takeText(root.serialize()), first);
  releaseChildren(root);
}

// A text of several hundred KiB in lines of many sizes, some longer than
// 64 KiB: every byte in its place, in a block of exactly text + 2 bytes.
TEST(Serialize, TextBeyondTheFirstBlockComesOutWhole) {
  MimePart root;
  fillPart(root, {"multipart", "mixed", "b", {"\r\n"}});
  std::string expected = "\r\n";
  // With its line end the second line takes 65,535 bytes, one short of 64 KiB, and the last two go
  // well beyond it.
  for (size_t size : {10u, 65533u, 1u, 70000u, 200000u}) {
    MimePart* child = addChild(root, newPart({"text", "plain", nullptr, {"\r\n"}}));
    std::string line;
    for (size_t i = 0; i < size; ++i) line += static_cast<char>('a' + i % 26);
    line += "\r\n";
    child->body.append(line.c_str());
    expected += "--b\r\n\r\n" + line;
  }
  expected += "--b--\r\n";
  char* block = root.serialize();
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(strlen(block), expected.size());
  EXPECT_TRUE(std::string(block) == expected) << "the text differs from what was stored";
  // The text's own terminator is at expected.size(); this is the byte behind it, the last of the
  // block.
  EXPECT_EQ(block[expected.size() + 1], '\0') << "the spare byte";
  if (heapBlockSizeIsExact) {
    EXPECT_EQ(heapBlockSize(block), expected.size() + 2);
  } else {
    // Where the heap reports a rounded-up size, only the lower bound can be checked.
    EXPECT_GE(heapBlockSize(block), expected.size() + 2);
  }
  free(block);
  releaseChildren(root);
}

const int kHuge = 100000;

TEST(Serialize, HundredThousandSiblingsOnSmallStack) {
  MimePart root;
  fillPart(root, {"multipart", "digest", "d", {"S: x\r\n", "\r\n"}, {}, {"end\r\n"}});
  // Linking behind a remembered tail keeps the building linear in the number of siblings.
  MimePart* tail = nullptr;
  std::string expected = "S: x\r\n\r\n";
  for (int i = 0; i < kHuge; ++i) {
    std::string line = std::to_string(i) + "\r\n";
    MimePart* part = newPart({"text", "plain", nullptr, {}, {line}});
    if (tail == nullptr)
      root.firstChild = part;
    else
      tail->next = part;
    tail = part;
    expected += "--d\r\n" + line;
  }
  expected += "--d--\r\nend\r\n";
  std::string got;
  ASSERT_TRUE(onSmallStack([&] { got = takeText(root.serialize()); }));
  EXPECT_EQ(got.size(), expected.size());
  EXPECT_TRUE(got == expected) << "the text of 100,000 siblings differs";
  releaseChildren(root);
}

TEST(Serialize, HundredThousandLevelsOnSmallStack) {
  MimePart root;
  fillPart(root, {"multipart", "mixed", "n", {"\r\n"}, {}, {"t\r\n"}});
  MimePart* parent = &root;
  std::string opening = "\r\n--n\r\n";
  std::string closing = "--n--\r\nt\r\n";
  for (int i = 0; i < kHuge; ++i) {
    // Each new part becomes the parent of the next, so every step goes one level deeper.
    parent = addChild(*parent, newPart({"multipart", "mixed", "n", {"\r\n"}, {}, {"t\r\n"}}));
  }
  addChild(*parent, newPart({"text", "plain", nullptr, {"\r\n"}, {"leaf\r\n"}}));
  std::string expected;
  // The root counts as well, which makes kHuge + 1 multiparts, hence "<=". Each opening is one
  // part's blank header line and the delimiter of its only child; the last one opens the leaf.
  for (int i = 0; i <= kHuge; ++i) expected += opening;
  expected += "\r\nleaf\r\n";
  for (int i = 0; i <= kHuge; ++i) expected += closing;
  std::string got;
  ASSERT_TRUE(onSmallStack([&] { got = takeText(root.serialize()); }));
  EXPECT_EQ(got.size(), expected.size());
  EXPECT_TRUE(got == expected) << "the text of 100,000 levels differs";
  releaseChildren(root);
}

}  // namespace
