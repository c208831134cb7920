// The writer in pieces: the same bytes as serialize(), gathered into pieces
// of at most 64 KiB, a longer line on its own, and a stop as soon as the
// sink or memory gives out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "heap_failure.h"
#include "mime_part.h"
#include "mime_tree_testing.h"
#include "mime_write.h"

using namespace mimetesting;

namespace {

const size_t kBuffer = 65536;

// Pieces: every piece a sink was given, and when to refuse.
struct Pieces {
  std::vector<std::string> got;
  std::vector<const char*> where;
  size_t refuseAt = SIZE_MAX;  // index of the piece to refuse
};

bool takePiece(void* context, const char* bytes, size_t n) {
  Pieces* pieces = static_cast<Pieces*>(context);
  if (pieces->got.size() == pieces->refuseAt) {
    pieces->got.push_back("<refused>");
    return false;
  }
  pieces->got.emplace_back(bytes, n);
  pieces->where.push_back(bytes);
  return true;
}

std::string joined(const Pieces& pieces) {
  std::string all;
  for (const std::string& piece : pieces.got) all += piece;
  return all;
}

struct EdgeCase {
  const char* what;
  Lines body;
  std::vector<size_t> pieceSizes;
};

std::string line(size_t n) { return std::string(n - 2, 'x') + "\r\n"; }

const std::vector<EdgeCase> kEdges = {
    {"one byte short of the buffer", {line(40000), line(25535)}, {65535}},
    {"exactly the buffer", {line(40000), line(25536)}, {65536}},
    {"one byte over: the last line starts the next piece", {line(40000), line(25537)}, {40000, 25537}},
    {"a line as long as the buffer goes alone", {"a\r\n", line(65536), "b\r\n"}, {3, 65536, 3}},
    {"a much longer line goes alone", {line(100), line(200000), line(100)}, {100, 200000, 100}},
};

TEST(WriteInPieces, PiecesAtTheBufferEdge) {
  for (const EdgeCase& c : kEdges) {
    MimePart part;
    fillPart(part, {"text", "plain", nullptr, {}, c.body});
    Pieces pieces;
    EXPECT_TRUE(writePartText(&part, takePiece, &pieces)) << c.what;
    std::vector<size_t> sizes;
    for (const std::string& piece : pieces.got) sizes.push_back(piece.size());
    EXPECT_EQ(sizes, c.pieceSizes) << c.what;
    EXPECT_TRUE(joined(pieces) == takeText(part.serialize())) << c.what << ": not the bytes of serialize()";
    // A line of the buffer's size or more is handed on from the tree itself.
    for (const StringListNode* node = part.body.head; node != nullptr; node = node->next) {
      if (node->length < kBuffer) continue;
      bool fromTree = false;
      for (const char* at : pieces.where) fromTree = fromTree || at == node->text;
      EXPECT_TRUE(fromTree) << c.what << ": the long line was copied";
    }
  }
}

TEST(WriteInPieces, EmptyTextGivesTheSinkNothing) {
  MimePart part;
  Pieces pieces;
  EXPECT_TRUE(writePartText(&part, takePiece, &pieces));
  EXPECT_EQ(pieces.got.size(), 0u);
}

// A refused piece ends the writing: false, nothing more given, and what
// came before is the beginning of the text.
TEST(WriteInPieces, RefusedPieceStopsTheWriting) {
  MimePart part;
  fillPart(part, {"multipart", "mixed", "b", {"\r\n"}});
  for (int i = 0; i < 4; ++i) addChild(part, newPart({"text", "plain", nullptr, {"\r\n"}, {line(50000)}}));
  std::string whole = takeText(part.serialize());
  for (size_t refuseAt = 0; refuseAt < 4; ++refuseAt) {
    Pieces pieces;
    pieces.refuseAt = refuseAt;
    EXPECT_FALSE(writePartText(&part, takePiece, &pieces)) << "refusing piece " << refuseAt;
    EXPECT_EQ(pieces.got.size(), refuseAt + 1) << "pieces offered when piece " << refuseAt << " was refused";
    pieces.got.pop_back();
    std::string before = joined(pieces);
    EXPECT_TRUE(whole.compare(0, before.size(), before) == 0) << "refusing piece " << refuseAt;
  }
  releaseChildren(part);
}

// Memory for the buffer or for the stack of open parts refused: false, and
// the sink has the beginning of the text at most.
TEST(WriteInPieces, MemoryRunsOut) {
  MimePart root;
  fillPart(root, {"multipart", "mixed", "b", {"\r\n"}});
  MimePart* parent = &root;
  for (int i = 0; i < 200; ++i) {
    parent = addChild(*parent, newPart({"multipart", "mixed", "b", {"\r\n"}, {line(1000)}, {"t\r\n"}}));
  }
  std::string whole = takeText(root.serialize());
  bool done = false;
  int failures = 0;
  for (long granted = 0; granted < 50 && !done; ++granted) {
    Pieces pieces;
    bool ok;
    long refused;
    {
      HeapFailure failure(granted);
      ok = writePartText(&root, takePiece, &pieces);
      refused = failure.refused();
    }
    std::string got = joined(pieces);
    if (refused == 0) {
      EXPECT_TRUE(ok) << granted << " granted, none refused";
      EXPECT_TRUE(got == whole) << granted << " granted";
      done = true;
    } else {
      ++failures;
      EXPECT_FALSE(ok) << granted << " granted, " << refused << " refused";
      EXPECT_TRUE(whole.compare(0, got.size(), got) == 0) << granted << " granted: not the text's beginning";
    }
  }
  EXPECT_TRUE(done);
  EXPECT_GE(failures, 2) << "the buffer and the stack's growth can each fail";
  releaseChildren(root);
}

}  // namespace
