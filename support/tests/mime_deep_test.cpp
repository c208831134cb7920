#include <gtest/gtest.h>

#include <string>

#include "mime_part.h"
#include "printable.h"
#include "stack_thread.h"
#include "tree_check.h"

namespace {

constexpr long kMany = 100000;

const std::string kMixed = "Content-Type: multipart/mixed; boundary=b\r\n";

// What a run on the small stack found, checked on the test's own thread.
struct DeepRun {
  const std::string* text;
  std::size_t stoppedAt = 0;
  TreeShape shape;
  std::string fault;
  std::string deepestBodyLine;  // the last one of the deepest first child
};

// Parses, checks and destroys the tree, all on the small stack; the
// outermost part is on the heap so that deletePartChain tears it down.
void parseDeep(DeepRun* run) {
  MimePart* root = new MimePart;
  if (!root) {
    run->fault = "no memory for the outermost part";
    return;
  }
  const char* cursor = run->text->c_str();
  root->parse(&cursor, nullptr);
  run->stoppedAt = static_cast<std::size_t>(cursor - run->text->c_str());
  run->fault = checkTree(*root);
  run->shape = shapeOf(*root);
  const MimePart* deepest = root;
  while (deepest->firstChild) deepest = deepest->firstChild;
  if (deepest->body.tail) run->deepestBodyLine = std::string(deepest->body.tail->text).substr(0, 16);
  deletePartChain(root);
}

DeepRun runDeep(const std::string& text) {
  DeepRun run;
  run.text = &text;
  EXPECT_TRUE(onSmallStack([&] { parseDeep(&run); })) << "no thread with a small stack";
  return run;
}

std::string repeated(const std::string& piece, long times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (long i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(MimeDeep, HundredThousandSiblings) {
  std::string text = kMixed + "\r\n" + repeated("--b\r\n\r\nx\r\n", kMany) + "--b--\r\n";
  DeepRun run = runDeep(text);
  EXPECT_EQ(run.fault, "");
  EXPECT_EQ(run.shape.parts, kMany + 1);
  EXPECT_EQ(run.shape.depth, 1);
  EXPECT_EQ(run.stoppedAt, text.size());
}

TEST(MimeDeep, HundredThousandLevels) {
  std::string text =
      kMixed + "\r\n" + repeated("--b\r\n" + kMixed + "\r\n", kMany) + "x\r\n" + repeated("--b--\r\n", kMany + 1);
  DeepRun run = runDeep(text);
  EXPECT_EQ(run.fault, "");
  EXPECT_EQ(run.shape.parts, kMany + 1);
  EXPECT_EQ(run.shape.depth, kMany);
  EXPECT_EQ(run.stoppedAt, text.size());
}

// No closing lines: the end of the text ends every open level at once.
TEST(MimeDeep, HundredThousandLevelsLeftOpen) {
  std::string text = kMixed + "\r\n" + repeated("--b\r\n" + kMixed + "\r\n", kMany);
  DeepRun run = runDeep(text);
  EXPECT_EQ(run.fault, "");
  EXPECT_EQ(run.shape.depth, kMany);
  EXPECT_EQ(run.stoppedAt, text.size());
}

// The outermost part's closing line, met at the deepest of 100,000 levels
// that share another boundary: it ends every level at once and the
// outermost part too.  A long line before it that only begins like the
// shared delimiter stays in the deepest part.
TEST(MimeDeep, OutermostClosingLineEndsEveryLevel) {
  std::string lookAlike = "--bx" + std::string(60000, 'y') + "\r\n";
  std::string outer = "Content-Type: multipart/mixed; boundary=o\r\n\r\n--o\r\n" + kMixed + "\r\n";
  std::string read = outer + repeated("--b\r\n" + kMixed + "\r\n", kMany) + lookAlike + "--o--\r\n";
  std::string text = read + "not read\r\n";
  DeepRun run = runDeep(text);
  EXPECT_EQ(run.fault, "");
  EXPECT_EQ(run.shape.depth, kMany + 1);
  EXPECT_EQ(printable(run.deepestBodyLine), printable(lookAlike.substr(0, 16)));
  EXPECT_EQ(run.stoppedAt, read.size());
}

// Many lines that start like a delimiter under a long boundary: each costs
// its own length, not the boundary's.
TEST(MimeDeep, ShortDashLinesUnderALongBoundary) {
  std::string boundary(60000, 'q');
  std::string text = "Content-Type: multipart/mixed; boundary=" + boundary + "\r\n\r\n--" + boundary + "\r\n\r\n" +
                     repeated("--\r\n", kMany) + "--" + boundary + "--\r\n";
  DeepRun run = runDeep(text);
  EXPECT_EQ(run.fault, "");
  EXPECT_EQ(run.shape.parts, 2);
  EXPECT_EQ(run.stoppedAt, text.size());
}

TEST(MimeDeep, HundredThousandContinuationLines) {
  std::string text = "Subject: x\r\n" + repeated("\tmore\r\n", kMany) + "\r\nbody\r\n";
  DeepRun run = runDeep(text);
  EXPECT_EQ(run.fault, "");
  EXPECT_EQ(run.stoppedAt, text.size());
}

// A chain built by hand, as long as the parser makes them, goes without
// recursion too.
void destroyLongChain(bool* built) {
  MimePart* first = new MimePart;
  MimePart* last = first;
  for (long i = 0; first && i < kMany; ++i) {
    MimePart* part = new MimePart;
    if (!part) break;
    part->firstChild = new MimePart;
    last->next = part;
    last = part;
  }
  if (first) deletePartChain(first);
  *built = first != nullptr;
}

TEST(MimeDeep, DeletePartChainOfHundredThousand) {
  bool built = false;
  ASSERT_TRUE(onSmallStack([&] { destroyLongChain(&built); }));
  EXPECT_TRUE(built);
}

}  // namespace
