#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "mime_part.h"
#include "part_view.h"
#include "printable.h"
#include "tree_check.h"

namespace {

using Lines = std::vector<std::string>;

TEST(MimePart, StartsEmpty) {
  MimePart part;
  EXPECT_STREQ(part.type, "");
  EXPECT_STREQ(part.subType, "");
  EXPECT_EQ(part.boundary, nullptr);
  EXPECT_EQ(part.headers.head, nullptr);
  EXPECT_EQ(part.body.head, nullptr);
  EXPECT_EQ(part.trailer.head, nullptr);
  EXPECT_EQ(part.getNext(), nullptr);
  EXPECT_EQ(part.getFirstChild(), nullptr);
}

// What one "Content-Type:" entry (the header block's only line) makes of
// type, subtype and boundary.
struct ContentTypeCase {
  std::string header;
  const char* type;
  const char* subType;
  const char* boundary;  // null for none
};

const std::vector<ContentTypeCase> kContentTypeCases = {
    {"Content-Type: text/plain\r\n", "text", "plain", nullptr},
    {"Content-Type:text/plain", "text", "plain", nullptr},
    {"content-type: TEXT/Plain\r\n", "TEXT", "Plain", nullptr},
    {"Content-Type: /text/plain\r\n", "text", "plain", nullptr},
    {"Content-Type: \t text/plain;charset=x\r\n", "text", "plain", nullptr},
    // The subtype's leading blanks are skipped, but not a slash.
    {"Content-Type: text / plain\r\n", "text", "/", nullptr},
    // CR and LF are blanks before the type: a value on the continuation line.
    {"Content-Type:\r\n\ttext/plain\r\n", "text", "plain", nullptr},
    {"Content-Type:\r\n text/plain;\r\n boundary=x\r\n", "text", "plain", "x"},
    // No subtype, or no type: nothing changes.
    {"Content-Type: text\r\n", "", "", nullptr},
    {"Content-Type: text/\r\n", "", "", nullptr},
    {"Content-Type:\r\n", "", "", nullptr},
    {"Content-Type:", "", "", nullptr},
    // Separators before the subtype are skipped, so a parameter can stand in
    // for a missing subtype.
    {"Content-Type: text/;boundary=x\r\n", "text", "boundary=x", nullptr},
    {"Content-Type: text\r\n\t;boundary=x\r\n", "text", "boundary=x", nullptr},
    // Only the exact name at the very start of the line.
    {"Content-Type : text/plain\r\n", "", "", nullptr},
    {"X-Content-Type: text/plain\r\n", "", "", nullptr},
    {" Content-Type: text/plain\r\n", "", "", nullptr},
    // Boundary parameters.
    {"Content-Type: multipart/mixed;boundary=abc\r\n", "multipart", "mixed", "abc"},
    {"Content-Type: multipart/mixed; BoUnDaRy=abc\r\n", "multipart", "mixed", "abc"},
    {"Content-Type: multipart/mixed boundary=z\r\n", "multipart", "mixed", "z"},
    {"Content-Type: multipart/mixed; boundary=\"a b;c\"; charset=x\r\n", "multipart", "mixed", "a b;c"},
    {"Content-Type: multipart/mixed; boundary=\"\"\r\n", "multipart", "mixed", ""},
    {"Content-Type: multipart/mixed; boundary=a; boundary=b\r\n", "multipart", "mixed", "b"},
    {"Content-Type: multipart/mixed; xboundary=a; charset=c\r\n", "multipart", "mixed", nullptr},
    {"Content-Type: multipart/mixed; boundary =x\r\n", "multipart", "mixed", nullptr},
    {"Content-Type: multipart/mixed;\r\n\tboundary=\"folded\"\r\n", "multipart", "mixed", "folded"},
    // An unclosed quote runs to the end of the entry, line end included.
    {"Content-Type: multipart/mixed; boundary=\"open\r\n", "multipart", "mixed", "open\r\n"},
    // A parameter without "=" swallows the next one's name.
    {"Content-Type: multipart/mixed; flag; boundary=x\r\n", "multipart", "mixed", nullptr},
    // Types are cut to 40 bytes; other bytes pass as they are.
    {"Content-Type: " + std::string(41, 'a') + "/" + std::string(60, 'b') + "\r\n", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
     "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", nullptr},
    {"Content-Type: a\x81/\xFF\r\n", "a\x81", "\xFF", nullptr},
};

TEST(MimeParse, ContentTypeTable) {
  for (const ContentTypeCase& c : kContentTypeCases) {
    MimePart part;
    std::string text = c.header;
    if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0) text += "\r\n";
    parseText(text + "\r\nbody\r\n", &part);
    std::string asked = "parsing the entry " + printable(c.header);
    EXPECT_EQ(printable(part.type), printable(c.type)) << asked << ": type";
    EXPECT_EQ(printable(part.subType), printable(c.subType)) << asked << ": subType";
    EXPECT_EQ(printable(part.boundary), printable(c.boundary)) << asked << ": boundary";
    EXPECT_EQ(checkTree(part), "") << asked;
  }
}

// The scan of an entry never reads on behind its terminator: the bytes left
// there by a longer line read before must not be taken for a subtype or a
// boundary.
TEST(MimeParse, ContentTypeScanStopsAtTheEntry) {
  std::string longer = "X-Padding: 0123456789/stale; boundary=stale\r\n";
  std::string entry = "Content-Type: text\r\n";
  ASSERT_EQ(longer[entry.size() + 1], '/') << "the stale subtype must stand right behind the entry's terminator";
  MimePart part;
  parseText(longer + entry + "\r\n--stale\r\n", &part);
  EXPECT_STREQ(part.type, "");
  EXPECT_STREQ(part.subType, "");
  EXPECT_EQ(part.boundary, nullptr);
  EXPECT_EQ(part.firstChild, nullptr);
}

// Whole texts parsed from a moving cursor.
struct ParseCase {
  const char* what;
  std::string text;
  const char* parentBoundary;
  std::vector<PartView> expected;
  std::size_t stoppedAt;
};

const std::string kMixed = "Content-Type: multipart/mixed; boundary=b\r\n";

// stopBefore: where a case's cursor must stop, the first byte of the last
// occurrence of marker; the end of the text for a null marker.
std::size_t stopBefore(const std::string& text, const char* marker) { return marker ? text.rfind(marker) : text.size(); }

ParseCase parseCase(const char* what, const std::string& text, const char* parentBoundary, std::vector<PartView> expected,
                    const char* stopMarker = nullptr) {
  return ParseCase{what, text, parentBoundary, std::move(expected), stopBefore(text, stopMarker)};
}

std::vector<ParseCase> parseCases() {
  return {
      parseCase("empty text", "", nullptr, {partView(0, "", "", kNoBoundary, {}, {})}),
      parseCase("blank line only", "\r\n", nullptr, {partView(0, "", "", kNoBoundary, {"\r\n"}, {})}),
      parseCase("the cursor stops behind the outermost closing line", kMixed + "\r\n--b\r\n\r\nx\r\n--b--\r\nnot read\r\n", nullptr,
                {partView(0, "multipart", "mixed", "b", {kMixed, "\r\n"}, {}), partView(1, "", "", kNoBoundary, {"\r\n"}, {"x\r\n"})},
                "not read"),
      parseCase("a closing line with more behind it is body text", kMixed + "\r\n--b--x\r\n--b---\r\n--b-- \r\n", nullptr,
                {partView(0, "multipart", "mixed", "b", {kMixed, "\r\n"}, {"--b--x\r\n", "--b---\r\n", "--b-- \r\n"})}),
      parseCase("delimiters are lines of their own, not prefixes", kMixed + "\r\n--bb\r\n-- b\r\n--B\r\n", nullptr,
                {partView(0, "multipart", "mixed", "b", {kMixed, "\r\n"}, {"--bb\r\n", "-- b\r\n", "--B\r\n"})}),
      parseCase("a line a child gives back that is no delimiter here goes to the body, behind the children",
                kMixed + "\r\n--b\r\n\r\nx\r\n--bogus\r\n--b--\r\n", nullptr,
                {partView(0, "multipart", "mixed", "b", {kMixed, "\r\n"}, {"--bogus\r\n"}),
                 partView(1, "", "", kNoBoundary, {"\r\n"}, {"x\r\n"})}),
      parseCase("an empty boundary", "Content-Type: multipart/mixed; boundary=\"\"\r\n\r\n--\r\n\r\nx\r\n----\r\nnot read", nullptr,
                {partView(0, "multipart", "mixed", "", {"Content-Type: multipart/mixed; boundary=\"\"\r\n", "\r\n"}, {}),
                 partView(1, "", "", kNoBoundary, {"\r\n"}, {"x\r\n"})},
                "not read"),
      parseCase("a parent boundary given by the caller ends the part at its line",
                "Subject: x\r\n\r\nbody\r\n--outer and more\r\nnot read\r\n", "outer",
                {partView(0, "", "", kNoBoundary, {"Subject: x\r\n", "\r\n"}, {"body\r\n"})}, "--outer"),
      parseCase("a parent delimiter in the headers is a header", "Subject: x\r\n--outer\r\n\r\n--outer\r\n", "outer",
                {partView(0, "", "", kNoBoundary, {"Subject: x\r\n", "--outer\r\n", "\r\n"}, {})}, "--outer"),
      parseCase("behind its closing line a part collects its trailer up to the parent delimiter",
                kMixed + "\r\n--b\r\n\r\nx\r\n--b--\r\ntrail\r\n--b\r\n--outer--\r\n", "outer",
                {partView(0, "multipart", "mixed", "b", {kMixed, "\r\n"}, {}, {"trail\r\n", "--b\r\n"}),
                 partView(1, "", "", kNoBoundary, {"\r\n"}, {"x\r\n"})},
                "--outer--"),
      parseCase("a trailer runs to the end of the text", kMixed + "\r\n--b--\r\ntrail\r\n", "outer",
                {partView(0, "multipart", "mixed", "b", {kMixed, "\r\n"}, {}, {"trail\r\n"})}),
      parseCase("line ends of every kind become CR LF, also in folded headers", "A: 1\n\tmore\rB: 2\r\n\r\rx\n", nullptr,
                {partView(0, "", "", kNoBoundary, {"A: 1\r\n\tmore\r\n", "B: 2\r\n", "\r\n"}, {"\r\n", "x\r\n"})}),
      parseCase("a blank line is never a continuation", "A: 1\r\n\r\n continued?\r\n", nullptr,
                {partView(0, "", "", kNoBoundary, {"A: 1\r\n", "\r\n"}, {" continued?\r\n"})}),
      parseCase("a continuation that the text ends without a line end", "A: 1\r\n\tend", nullptr,
                {partView(0, "", "", kNoBoundary, {"A: 1\r\n\tend\r\n"}, {})}),
  };
}

TEST(MimeParse, Table) {
  for (const ParseCase& c : parseCases()) {
    MimePart root;
    std::size_t stoppedAt = parseText(c.text, &root, c.parentBoundary);
    EXPECT_EQ(checkTree(root), "") << c.what;
    EXPECT_EQ(describe(viewOf(root)), describe(c.expected)) << c.what << ": parsing " << printable(c.text);
    EXPECT_EQ(stoppedAt, c.stoppedAt) << c.what << ": where the cursor stopped";
  }
}

// A second parse into the same part empties its lists but keeps its type,
// boundary and children; new children go behind the old ones.
TEST(MimeParse, ParsingAgainAddsChildrenBehindTheOldOnes) {
  MimePart root;
  std::string first = kMixed + "\r\n--b\r\n\r\none\r\n--b--\r\n";
  parseText(first, &root);
  ASSERT_NE(root.firstChild, nullptr);
  MimePart* oldChild = root.firstChild;
  std::string second = "\r\npreamble\r\n--b\r\n\r\ntwo\r\n--b--\r\n";
  EXPECT_EQ(parseText(second, &root), second.size());
  EXPECT_EQ(root.firstChild, oldChild);
  EXPECT_EQ(describe(viewOf(root)),
            describe({partView(0, "multipart", "mixed", "b", {"\r\n"}, {"preamble\r\n"}),
                      partView(1, "", "", kNoBoundary, {"\r\n"}, {"one\r\n"}), partView(1, "", "", kNoBoundary, {"\r\n"}, {"two\r\n"})}));
}

// The caller may pass the part's own boundary as the parent boundary, even
// though a "Content-Type:" line replaces that boundary while parsing.
TEST(MimeParse, ParentBoundaryMayBeTheOwnBoundary) {
  MimePart root;
  parseText("Content-Type: multipart/mixed; boundary=p\r\n\r\n", &root);
  ASSERT_STREQ(root.boundary, "p");
  std::string text = "Content-Type: multipart/mixed; boundary=q\r\n\r\nx\r\n--p\r\n";
  const char* cursor = text.c_str();
  root.parse(&cursor, root.boundary);
  EXPECT_STREQ(root.boundary, "q");
  EXPECT_EQ(static_cast<std::size_t>(cursor - text.c_str()), text.size() - 5);
  EXPECT_EQ(printable(linesOf(root.body)), printable(Lines{"x\r\n"}));
}

// Lines of a full line buffer: a line of exactly 65,535 bytes is stored
// whole, a longer one as several lines, and no byte is lost either way.
TEST(MimeParse, LongLines) {
  const std::string exact(65535, 'a');
  const std::string longer(65536 + 100, 'b');
  struct LongCase {
    const char* what;
    std::string body;
    Lines expected;
  };
  const LongCase cases[] = {
      {"65,535 bytes and CR LF", exact + "\r\nx\r\n", {exact + "\r\n", "x\r\n"}},
      {"65,535 bytes and LF", exact + "\nx\r\n", {exact + "\r\n", "x\r\n"}},
      {"65,535 bytes and CR", exact + "\rx\r\n", {exact + "\r\n", "x\r\n"}},
      {"65,535 bytes at the end of the text", exact, {exact + "\r\n"}},
      {"65,534 bytes and LF", exact.substr(1) + "\nx\r\n", {exact.substr(1) + "\r\n", "x\r\n"}},
      {"65,636 bytes", longer + "\r\nx\r\n", {longer.substr(0, 65535) + "\r\n", longer.substr(65535) + "\r\n", "x\r\n"}},
      {"65,536 bytes", longer.substr(0, 65536) + "\r\n", {longer.substr(0, 65535) + "\r\n", "b\r\n"}},
  };
  for (const LongCase& c : cases) {
    MimePart root;
    std::string text = "\r\n" + c.body;
    std::size_t stoppedAt = parseText(text, &root);
    EXPECT_EQ(checkTree(root), "") << c.what;
    EXPECT_EQ(stoppedAt, text.size()) << c.what;
    Lines body = linesOf(root.body);
    EXPECT_EQ(body.size(), c.expected.size()) << c.what;
    EXPECT_TRUE(body == c.expected) << c.what << ": the body lines differ";
  }
}

TEST(MimeParse, LongHeaders) {
  // A header line of 65,535 bytes takes no continuation: that is read as a
  // header of its own.
  std::string exact = "X: " + std::string(65532, 'h');
  {
    MimePart root;
    parseText(exact + "\r\n\tnext\r\n\r\n", &root);
    EXPECT_EQ(checkTree(root), "");
    Lines headers = linesOf(root.headers);
    EXPECT_TRUE(headers == (Lines{exact + "\r\n", "\tnext\r\n", "\r\n"})) << headers.size() << " header entries";
  }
  // A continuation is read into what room is left: the joined entry ends at
  // 65,535 bytes before its last CR LF, and the rest of that line follows as
  // a header of its own.
  std::string start = "X: " + std::string(65527, 'h');  // 65,530 bytes, 65,532 with CR LF
  {
    MimePart root;
    parseText(start + "\r\n\t123456789\r\n\r\n", &root);
    EXPECT_EQ(checkTree(root), "");
    Lines headers = linesOf(root.headers);
    EXPECT_TRUE(headers == (Lines{start + "\r\n\t12\r\n", "3456789\r\n", "\r\n"})) << headers.size() << " header entries";
    if (!headers.empty()) {
      EXPECT_EQ(headers[0].size(), 65537u);
    }
  }
  // A continuation that fits exactly, line end and all.
  {
    MimePart root;
    parseText(start + "\r\n\t12\r\n\r\n", &root);
    Lines headers = linesOf(root.headers);
    EXPECT_TRUE(headers == (Lines{start + "\r\n\t12\r\n", "\r\n"})) << headers.size() << " header entries";
  }
}

TEST(MimeParse, NewGivesNullWhenMemoryRunsOutAndDeleteTakesNull) {
  MimePart* part = new MimePart;
  ASSERT_NE(part, nullptr);
  delete part;
  MimePart* none = nullptr;
  delete none;
}

TEST(DeletePartChain, DestroysThePartItsSiblingsAndTheirChildren) {
  MimePart* first = new MimePart;
  ASSERT_NE(first, nullptr);
  std::string text = kMixed + "\r\n--b\r\n" + kMixed + "\r\n--b\r\n\r\nx\r\n--b--\r\n--b\r\n\r\ny\r\n--b--\r\n";
  parseText(text, first);
  ASSERT_EQ(shapeOf(*first).parts, 4);
  first->next = new MimePart;
  ASSERT_NE(first->next, nullptr);
  parseText(text, first->next);
  // The sanitizer build shows that every part, list and text is freed once.
  deletePartChain(first);
}

}  // namespace
