// Parse then serialize gives the text back, line ends normalised, up to
// where parsing stopped; parsing that output again gives the same tree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "fixtures.h"
#include "mime_part.h"
#include "mime_tree_testing.h"
#include "stack_thread.h"
#include "tree_check.h"

namespace mt = mimetesting;

namespace {

// firstDifference: where two texts part, with some context, for failures.
std::string firstDifference(const std::string& got, const std::string& expected) {
  size_t i = 0;
  while (i < got.size() && i < expected.size() && got[i] == expected[i]) ++i;
  size_t from = i > 40 ? i - 40 : 0;
  return "they differ at byte " + std::to_string(i) + " of " + std::to_string(got.size()) + " (expected " +
         std::to_string(expected.size()) + "): got \"" + printable(got.substr(from, 80)) + "\", expected \"" +
         printable(expected.substr(from, 80)) + "\"";
}

// RoundTrip: what one parse and serialize gave.
struct RoundTrip {
  size_t consumed = 0;
  std::string text;
  bool sameTreeAgain = false;
  bool fixpoint = false;
  bool streamedSame = false;  // the writer in pieces gave the same bytes
  std::string treeProblems;
  TreeShape shape;
};

// roundTrip: parses input, serializes the tree, parses the result again and
// compares; runs anywhere, the 1 MiB stack included.
RoundTrip roundTrip(const std::string& input) {
  RoundTrip r;
  MimePart tree;
  const char* cursor = input.c_str();
  tree.parse(&cursor, nullptr);
  r.consumed = static_cast<size_t>(cursor - input.c_str());
  r.treeProblems = checkTree(tree);
  r.shape = shapeOf(tree);
  r.text = mt::takeText(tree.serialize());
  r.streamedSame = mt::streamedText(tree) == r.text;
  MimePart again;
  const char* second = r.text.c_str();
  again.parse(&second, nullptr);
  r.sameTreeAgain = sameTree(tree, again) && *second == '\0';
  r.fixpoint = mt::takeText(again.serialize()) == r.text;
  return r;
}

struct FixtureCase {
  const char* file;
  const char* expectedFile;  // output when it is not the normalised input
  const char* unread;        // what parsing must leave behind
  long parts;
  long depth;
};

const FixtureCase kFixtures[] = {
    {"folded_headers.eml", nullptr, "", 1, 0},
    {"line_end_mix.eml", nullptr, "", 3, 1},
    {"nested_with_preamble.eml", nullptr, "", 5, 2},
    {"same_boundary.eml", nullptr, "", 5, 2},
    {"preamble_epilogue.eml", nullptr, "epilogue one\r\n--pe\r\nepilogue two\r\n", 2, 1},
    {"lf_only.eml", nullptr, "", 2, 1},
    {"cr_only.eml", nullptr, "", 2, 1},
    {"headers_only.eml", nullptr, "", 1, 0},
    // Not well formed: the closing lines the text lacks are written out.
    {"missing_closing.eml", "missing_closing.expected", "", 3, 1},
    // The outer delimiter ends the grandchild too: the inner closing line is
    // written where it was missing, and the outer message keeps its part.
    {"missing_inner_closing.eml", "missing_inner_closing.expected", "", 4, 2},
    // A closing line that closes no child is written back, with what
    // followed it up to the enclosing delimiter.
    {"closing_without_children.eml", nullptr, "epi\r\n", 1, 0},
    {"inner_closing_without_children.eml", nullptr, "", 3, 1},
    // Delimiter lines padded with blanks come back as they stood.
    {"padded_delimiters.eml", nullptr, "epilogue\r\n", 4, 2},
};

// The round trip's own fixtures stand in a folder of their own.
std::string roundTripFixture(const char* name) { return std::string("roundtrip/") + name; }

TEST(RoundTrip, MessageFixtures) {
  for (const FixtureCase& c : kFixtures) {
    std::string input;
    ASSERT_TRUE(loadFixture(roundTripFixture(c.file), &input)) << c.file;
    std::string expected;
    if (c.expectedFile != nullptr) {
      ASSERT_TRUE(loadFixture(roundTripFixture(c.expectedFile), &expected)) << c.expectedFile;
    }
    RoundTrip r = roundTrip(input);
    if (c.expectedFile == nullptr) expected = mt::normaliseLineEnds(input.substr(0, r.consumed));
    EXPECT_EQ(printable(input.substr(r.consumed)), printable(c.unread)) << c.file << ": unread rest";
    EXPECT_TRUE(r.text == expected) << c.file << ": " << firstDifference(r.text, expected);
    EXPECT_EQ(r.treeProblems, "") << c.file;
    EXPECT_EQ(r.shape.parts, c.parts) << c.file << ": parts";
    EXPECT_EQ(r.shape.depth, c.depth) << c.file << ": depth";
    EXPECT_TRUE(r.sameTreeAgain) << c.file << ": parsing the output gives another tree";
    EXPECT_TRUE(r.streamedSame) << c.file << ": written in pieces, the text differs";
    EXPECT_TRUE(r.fixpoint) << c.file << ": a second round trip changes the text";
  }
}

// An edit in a nested part shows in the output at exactly that place and
// nowhere else.
TEST(RoundTrip, HeaderEditInANestedPart) {
  std::string input;
  ASSERT_TRUE(loadFixture(roundTripFixture("nested_with_preamble.eml"), &input));
  MimePart tree;
  const char* cursor = input.c_str();
  tree.parse(&cursor, nullptr);

  char subject[32];
  tree.getHeader("subject", subject, sizeof subject);
  EXPECT_STREQ(subject, "nested\r\n");

  MimePart* html = tree.findByType("TEXT", "HTML");
  ASSERT_NE(html, nullptr);
  html->setHeader("X-Checked", "yes");
  html->setHeader("content-type", "text/html; charset=us-ascii");
  tree.setHeader("Subject", "");

  std::string expected = input;
  expected.replace(expected.find("Subject: nested\r\n"), 17, "");
  std::string oldType = "Content-Type: text/html; charset=utf-8\r\n\r\n";
  expected.replace(expected.find(oldType), oldType.size(),
                   "content-type: text/html; charset=us-ascii\r\nX-Checked: yes\r\n\r\n");
  std::string got = mt::takeText(tree.serialize());
  EXPECT_TRUE(got == expected) << firstDifference(got, expected);
}

const int kHuge = 100000;

struct HugeCase {
  const char* what;
  std::string input;
  long parts;
  long depth;
};

std::vector<HugeCase> hugeCases() {
  std::vector<HugeCase> cases;
  // A text of more than 64 KiB, in lines a mail encoder writes.
  std::string big = "Content-Type: application/octet-stream\r\n\r\n";
  for (int i = 0; i < 3000; ++i) big += std::string(76, static_cast<char>('A' + i % 26)) + "\r\n";
  cases.push_back({"a text over 64 KiB", big, 1, 0});

  std::string wide = "Content-Type: multipart/digest; boundary=d\r\n\r\n";
  for (int i = 0; i < kHuge; ++i) wide += "--d\r\n\r\n" + std::to_string(i) + "\r\n";
  wide += "--d--\r\n";
  cases.push_back({"100,000 siblings", wide, kHuge + 1, 1});

  std::string deep;
  for (int i = 0; i < kHuge; ++i) deep += "Content-Type: multipart/mixed; boundary=n\r\n\r\n--n\r\n";
  deep += "\r\nleaf\r\n";
  for (int i = 0; i < kHuge; ++i) deep += "--n--\r\n";
  cases.push_back({"100,000 levels", deep, kHuge + 1, kHuge});
  return cases;
}

TEST(RoundTrip, HugeInputsOnSmallStack) {
  for (const HugeCase& c : hugeCases()) {
    RoundTrip r;
    ASSERT_TRUE(onSmallStack([&] { r = roundTrip(c.input); })) << c.what;
    EXPECT_EQ(r.consumed, c.input.size()) << c.what;
    EXPECT_TRUE(r.text == c.input) << c.what << ": " << firstDifference(r.text, c.input);
    EXPECT_EQ(r.treeProblems, "") << c.what;
    EXPECT_EQ(r.shape.parts, c.parts) << c.what;
    EXPECT_EQ(r.shape.depth, c.depth) << c.what;
    EXPECT_TRUE(r.sameTreeAgain) << c.what;
    EXPECT_TRUE(r.streamedSame) << c.what << ": written in pieces, the text differs";
    EXPECT_TRUE(r.fixpoint) << c.what;
  }
}

}  // namespace
