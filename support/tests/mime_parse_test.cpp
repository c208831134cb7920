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

const std::string kLongestA(127, 'a');
const std::string kLongestB(127, 'b');
const char* const kName127a = kLongestA.c_str();
const char* const kName127b = kLongestB.c_str();

const std::vector<ContentTypeCase> kContentTypeCases = {
    {"Content-Type: text/plain\r\n", "text", "plain", nullptr},
    {"Content-Type:text/plain", "text", "plain", nullptr},
    {"content-type: TEXT/Plain\r\n", "TEXT", "Plain", nullptr},
    // Nothing before the slash is no type.
    {"Content-Type: /text/plain\r\n", "text", "plain", nullptr},
    {"Content-Type: \t text/plain;charset=x\r\n", "text", "plain", nullptr},
    // Blanks and comments may stand around the slash and the tokens.
    {"Content-Type: text / plain\r\n", "text", "plain", nullptr},
    {"Content-Type: (c) multipart (d) / (e) mixed (f); boundary=x\r\n", "multipart", "mixed", "x"},
    {"Content-Type: text/plain(c)\r\n", "text", "plain", nullptr},
    // CR and LF are blanks before the type: a value on the continuation line.
    {"Content-Type:\r\n\ttext/plain\r\n", "text", "plain", nullptr},
    {"Content-Type:\r\n text/plain;\r\n boundary=x\r\n", "text", "plain", "x"},
    // No subtype, or no type: nothing changes, and the part is plain text.
    {"Content-Type: text\r\n", "text", "plain", nullptr},
    {"Content-Type: text/\r\n", "text", "plain", nullptr},
    {"Content-Type:\r\n", "text", "plain", nullptr},
    {"Content-Type:", "text", "plain", nullptr},
    // A parameter is no subtype.
    {"Content-Type: text/;boundary=x\r\n", "text", "plain", nullptr},
    {"Content-Type: text\r\n\t;boundary=x\r\n", "text", "plain", nullptr},
    // Only the exact name at the very start of the line.
    {"Content-Type : text/plain\r\n", "text", "plain", nullptr},
    {"X-Content-Type: text/plain\r\n", "text", "plain", nullptr},
    {" Content-Type: text/plain\r\n", "text", "plain", nullptr},
    // Boundary parameters.
    {"Content-Type: multipart/mixed;boundary=abc\r\n", "multipart", "mixed", "abc"},
    {"Content-Type: multipart/mixed; BoUnDaRy=abc\r\n", "multipart", "mixed", "abc"},
    {"Content-Type: multipart/mixed boundary=z\r\n", "multipart", "mixed", "z"},
    {"Content-Type: multipart/mixed; boundary=\"a b;c\"; charset=x\r\n", "multipart", "mixed", "a b;c"},
    {"Content-Type: multipart/mixed; boundary=\"\"\r\n", "multipart", "mixed", ""},
    {"Content-Type: multipart/mixed; boundary=a; boundary=b\r\n", "multipart", "mixed", "b"},
    {"Content-Type: multipart/mixed; xboundary=a; charset=c\r\n", "multipart", "mixed", nullptr},
    // Blanks and comments may stand around "=".
    {"Content-Type: multipart/mixed; boundary =x\r\n", "multipart", "mixed", "x"},
    {"Content-Type: multipart/mixed; boundary = \"sae\"\r\n", "multipart", "mixed", "sae"},
    {"Content-Type: multipart/mixed (a comment); boundary=\"cm\"\r\n", "multipart", "mixed", "cm"},
    {"Content-Type: multipart/mixed; boundary=(c)\"cm2\"\r\n", "multipart", "mixed", "cm2"},
    {"Content-Type: multipart/mixed (a (nested) \\) one); boundary=n\r\n", "multipart", "mixed", "n"},
    {"Content-Type: multipart/mixed; boundary=abc(comment)\r\n", "multipart", "mixed", "abc"},
    // A quoted-pair stands for its second byte; a fold inside quotes is
    // dropped, its blank kept.
    {"Content-Type: multipart/mixed; boundary=\"a\\\"b\"\r\n", "multipart", "mixed", "a\"b"},
    {"Content-Type: multipart/mixed; boundary=\"a\\\\b\"\r\n", "multipart", "mixed", "a\\b"},
    {"Content-Type: multipart/mixed; boundary=\"ab\r\n cd\"\r\n", "multipart", "mixed", "ab cd"},
    // An unquoted boundary keeps the "=" senders put in it.
    {"Content-Type: multipart/mixed; boundary=----=_Part_1\r\n", "multipart", "mixed", "----=_Part_1"},
    // Continuations and extended values, joined and decoded; they win over
    // a plain value, and a continuation stops at the first missing number.
    {"Content-Type: multipart/mixed; boundary*0=\"abc\"; boundary*1=\"def\"\r\n", "multipart", "mixed", "abcdef"},
    {"Content-Type: multipart/mixed; boundary*1=def;\r\n boundary*0=abc\r\n", "multipart", "mixed", "abcdef"},
    {"Content-Type: multipart/mixed; boundary*=us-ascii''enc%41b\r\n", "multipart", "mixed", "encAb"},
    {"Content-Type: multipart/signed; "
     "micalg*=ansi-x3.4-1968''pgp-md5;\r\n\tprotocol*=ansi-x3.4-1968''application%2Fpgp-signature;\r\n"
     "\tboundary*=\"ansi-x3.4-1968''EeQfGwPcQSOJBaQU\"\r\n",
     "multipart", "signed", "EeQfGwPcQSOJBaQU"},
    {"Content-Type: multipart/mixed; boundary*0*=us-ascii'en'a%42; boundary*1=c%44\r\n", "multipart", "mixed",
     "aBc%44"},
    {"Content-Type: multipart/mixed; boundary=old; boundary*=''new\r\n", "multipart", "mixed", "new"},
    {"Content-Type: multipart/mixed; boundary*0=a; boundary*2=c\r\n", "multipart", "mixed", "a"},
    {"Content-Type: multipart/mixed; boundary*1=x; boundary=p\r\n", "multipart", "mixed", "p"},
    {"Content-Type: multipart/mixed; boundary*00=x\r\n", "multipart", "mixed", nullptr},
    // A boundary holding a NUL byte could match no line: it is not taken.
    {"Content-Type: multipart/mixed; boundary*=''a%00b\r\n", "multipart", "mixed", nullptr},
    {"Content-Type: multipart/mixed;\r\n\tboundary=\"folded\"\r\n", "multipart", "mixed", "folded"},
    // An unclosed quote runs to the end of the entry; its line end is a fold.
    {"Content-Type: multipart/mixed; boundary=\"open\r\n", "multipart", "mixed", "open"},
    // A parameter without "=" is passed over.
    {"Content-Type: multipart/mixed; flag; boundary=x\r\n", "multipart", "mixed", "x"},
    // Names of up to 127 bytes are kept whole, longer ones cut there; other
    // bytes pass as they are.
    {"Content-Type: application/vnd.openxmlformats-officedocument.wordprocessingml.document\r\n", "application",
     "vnd.openxmlformats-officedocument.wordprocessingml.document", nullptr},
    {"Content-Type: " + std::string(127, 'a') + "/" + std::string(127, 'b') + "\r\n", kName127a, kName127b, nullptr},
    {"Content-Type: " + std::string(128, 'a') + "/" + std::string(300, 'b') + "\r\n", kName127a, kName127b, nullptr},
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
  EXPECT_STREQ(part.type, "text");
  EXPECT_STREQ(part.subType, "plain");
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
const std::string kOuter = "Content-Type: multipart/mixed; boundary=o\r\n";

// stopBefore: where a case's cursor must stop, the first byte of the last
// occurrence of marker; the end of the text for a null marker.
std::size_t stopBefore(const std::string& text, const char* marker) {
  return marker ? text.rfind(marker) : text.size();
}

ParseCase parseCase(const char* what, const std::string& text, const char* parentBoundary,
                    std::vector<PartView> expected, const char* stopMarker = nullptr) {
  return ParseCase{what, text, parentBoundary, std::move(expected), stopBefore(text, stopMarker)};
}

std::vector<ParseCase> parseCases() {
  return {
      parseCase("empty text", "", nullptr, {partView(0, "text", "plain", kNoBoundary, {}, {})}),
      parseCase("blank line only", "\r\n", nullptr, {partView(0, "text", "plain", kNoBoundary, {"\r\n"}, {})}),
      parseCase("the cursor stops behind the outermost closing line",
                kMixed + "\r\n--b\r\n\r\nx\r\n--b--\r\nnot read\r\n", nullptr,
                {partView(0, "multipart", "mixed", "b", {kMixed, "\r\n"}, {}),
                 partView(1, "text", "plain", kNoBoundary, {"\r\n"}, {"x\r\n"})},
                "not read"),
      parseCase(
          "a closing line with more than blanks behind it is body text", kMixed + "\r\n--b--x\r\n--b---\r\n--b-- x\r\n",
          nullptr,
          {partView(0, "multipart", "mixed", "b", {kMixed, "\r\n"}, {"--b--x\r\n", "--b---\r\n", "--b-- x\r\n"})}),
      parseCase("delimiters are lines of their own, not prefixes", kMixed + "\r\n--bb\r\n-- b\r\n--B\r\n", nullptr,
                {partView(0, "multipart", "mixed", "b", {kMixed, "\r\n"}, {"--bb\r\n", "-- b\r\n", "--B\r\n"})}),
      parseCase(
          "lines that only begin like the parent's delimiter stay where they stand",
          kMixed + "\r\n--b\r\n\r\nx\r\n--bogus\r\n--b x\r\n--b--x\r\n--b--\r\n", nullptr,
          {partView(0, "multipart", "mixed", "b", {kMixed, "\r\n"}, {}),
           partView(1, "text", "plain", kNoBoundary, {"\r\n"}, {"x\r\n", "--bogus\r\n", "--b x\r\n", "--b--x\r\n"})}),
      parseCase("a missing inner closing line costs no later part of the outer message",
                kOuter + "\r\n--o\r\n" + kMixed + "\r\n--b\r\n\r\ntext\r\n--o\r\n\r\nattachment\r\n--o--\r\n", nullptr,
                {partView(0, "multipart", "mixed", "o", {kOuter, "\r\n"}, {}),
                 partView(1, "multipart", "mixed", "b", {kMixed, "\r\n"}, {}),
                 partView(2, "text", "plain", kNoBoundary, {"\r\n"}, {"text\r\n"}),
                 partView(1, "text", "plain", kNoBoundary, {"\r\n"}, {"attachment\r\n"})}),
      parseCase("the outermost closing line ends every level open inside it at once",
                kOuter + "\r\n--o\r\n" + kMixed + "\r\npre\r\n--o--\r\nnot read\r\n", nullptr,
                {partView(0, "multipart", "mixed", "o", {kOuter, "\r\n"}, {}),
                 partView(1, "multipart", "mixed", "b", {kMixed, "\r\n"}, {"pre\r\n"})},
                "not read"),
      parseCase("behind its closing line a part's own delimiter is text; an enclosing one ends the trailer",
                kOuter + "\r\n--o\r\n" + kMixed + "\r\n--b--\r\n--b\r\n--b--\r\n--o\r\n\r\nnext\r\n--o--\r\n", nullptr,
                {partView(0, "multipart", "mixed", "o", {kOuter, "\r\n"}, {}),
                 partView(1, "multipart", "mixed", "b", {kMixed, "\r\n"}, {}, {"--b\r\n", "--b--\r\n"}),
                 partView(1, "text", "plain", kNoBoundary, {"\r\n"}, {"next\r\n"})}),
      parseCase(
          "an empty boundary", "Content-Type: multipart/mixed; boundary=\"\"\r\n\r\n--\r\n\r\nx\r\n----\r\nnot read",
          nullptr,
          {partView(0, "multipart", "mixed", "", {"Content-Type: multipart/mixed; boundary=\"\"\r\n", "\r\n"}, {}),
           partView(1, "text", "plain", kNoBoundary, {"\r\n"}, {"x\r\n"})},
          "not read"),
      parseCase(
          "a parent boundary given by the caller ends the part at its delimiter line",
          "Subject: x\r\n\r\nbody\r\n--outer and more\r\n--outer\r\nnot read\r\n", "outer",
          {partView(0, "text", "plain", kNoBoundary, {"Subject: x\r\n", "\r\n"}, {"body\r\n", "--outer and more\r\n"})},
          "--outer\r\n"),
      parseCase("a parent boundary given by the caller ends the part at its closing line",
                "Subject: x\r\n\r\nbody\r\n--outer--\r\nnot read\r\n", "outer",
                {partView(0, "text", "plain", kNoBoundary, {"Subject: x\r\n", "\r\n"}, {"body\r\n"})}, "--outer--"),
      parseCase("a parent delimiter in the headers is a header", "Subject: x\r\n--outer\r\n\r\n--outer\r\n", "outer",
                {partView(0, "text", "plain", kNoBoundary, {"Subject: x\r\n", "--outer\r\n", "\r\n"}, {})}, "--outer"),
      parseCase("behind its closing line a part collects its trailer up to the parent delimiter",
                kMixed + "\r\n--b\r\n\r\nx\r\n--b--\r\ntrail\r\n--b\r\n--outer--\r\n", "outer",
                {partView(0, "multipart", "mixed", "b", {kMixed, "\r\n"}, {}, {"trail\r\n", "--b\r\n"}),
                 partView(1, "text", "plain", kNoBoundary, {"\r\n"}, {"x\r\n"})},
                "--outer--"),
      parseCase("a trailer runs to the end of the text", kMixed + "\r\n--b--\r\ntrail\r\n", "outer",
                {partView(0, "multipart", "mixed", "b", {kMixed, "\r\n"}, {}, {"trail\r\n"})}),
      parseCase(
          "line ends of every kind become CR LF, also in folded headers", "A: 1\n\tmore\rB: 2\r\n\r\rx\n", nullptr,
          {partView(0, "text", "plain", kNoBoundary, {"A: 1\r\n\tmore\r\n", "B: 2\r\n", "\r\n"}, {"\r\n", "x\r\n"})}),
      parseCase("a blank line is never a continuation", "A: 1\r\n\r\n continued?\r\n", nullptr,
                {partView(0, "text", "plain", kNoBoundary, {"A: 1\r\n", "\r\n"}, {" continued?\r\n"})}),
      parseCase("a continuation that the text ends without a line end", "A: 1\r\n\tend", nullptr,
                {partView(0, "text", "plain", kNoBoundary, {"A: 1\r\n\tend\r\n"}, {})}),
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

// delimitersOf: per part in walk order, the padding behind the boundary of
// the line that opened it and, when its closing line was read, the padding
// behind that.
std::vector<std::string> delimitersOf(const MimePart& root) {
  std::vector<std::string> out;
  std::vector<const MimePart*> toVisit{&root};
  while (!toVisit.empty()) {
    const MimePart* part = toVisit.back();
    toVisit.pop_back();
    std::string line = "opened by " + printable(part->openingPadding);
    line += part->closed ? ", closed by " + printable(part->closingPadding) : ", not closed";
    if (part->closingPadding && !part->closed) line += " (padding without a closing line)";
    out.push_back(line);
    std::vector<const MimePart*> children;
    for (const MimePart* child = part->firstChild; child; child = child->next) children.push_back(child);
    toVisit.insert(toVisit.end(), children.rbegin(), children.rend());
  }
  return out;
}

struct DelimiterCase {
  const char* what;
  std::string text;
  const char* parentBoundary;
  std::vector<std::string> expected;  // delimitersOf the tree
  long parts;
  const char* unread = nullptr;  // what the parse leaves behind it
};

// Blanks behind a boundary are transport padding: the line is a delimiter
// all the same, and the padding is kept for the line to be written back as
// it stood.  A closing line is remembered also where it closes no child.
TEST(MimeParse, DelimiterLines) {
  const std::vector<DelimiterCase> cases = {
      {"no padding",
       kMixed + "\r\n--b\r\n\r\nx\r\n--b--\r\n",
       nullptr,
       {"opened by null, closed by null", "opened by null, not closed"},
       2},
      {"blanks and TABs behind the boundary",
       kMixed + "\r\n--b \t\r\n\r\nx\r\n--b\t\r\n\r\ny\r\n--b--  \r\n",
       nullptr,
       {"opened by null, closed by \"  \"", "opened by \" \\t\", not closed", "opened by \"\\t\", not closed"},
       3},
      {"a padded closing line without a line end",
       kMixed + "\r\n--b\r\n\r\nx\r\n--b-- ",
       nullptr,
       {"opened by null, closed by \" \"", "opened by null, not closed"},
       2},
      {"no children, a closing line",
       kMixed + "\r\npre\r\n--b--\r\nepi\r\n",
       nullptr,
       {"opened by null, closed by null"},
       1,
       "epi\r\n"},
      {"no children, no closing line", kMixed + "\r\npre\r\n", nullptr, {"opened by null, not closed"}, 1},
      {"an inner multipart closed without children, then padded lines of the outer part",
       kOuter + "\r\n--o\r\n" + kMixed + "\r\npre\r\n--b-- \r\nepi\r\n--o \r\n\r\nz\r\n--o--\t\r\n",
       nullptr,
       {"opened by null, closed by \"\\t\"", "opened by null, closed by \" \"", "opened by \" \", not closed"},
       3},
      {"the caller's parent boundary ends the part at a padded line",
       "Subject: x\r\n\r\nbody\r\n--outer  \r\nnot read\r\n",
       "outer",
       {"opened by null, not closed"},
       1,
       "--outer  \r\n"},
  };
  for (const DelimiterCase& c : cases) {
    MimePart root;
    std::size_t stoppedAt = parseText(c.text, &root, c.parentBoundary);
    EXPECT_EQ(checkTree(root), "") << c.what;
    EXPECT_EQ(shapeOf(root).parts, c.parts) << c.what;
    EXPECT_EQ(printable(delimitersOf(root)), printable(c.expected)) << c.what << ": parsing " << printable(c.text);
    std::size_t expectedStop = c.unread ? c.text.rfind(c.unread) : c.text.size();
    EXPECT_EQ(stoppedAt, expectedStop) << c.what << ": where the cursor stopped";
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
  EXPECT_EQ(describe(viewOf(root)), describe({partView(0, "multipart", "mixed", "b", {"\r\n"}, {"preamble\r\n"}),
                                              partView(1, "text", "plain", kNoBoundary, {"\r\n"}, {"one\r\n"}),
                                              partView(1, "text", "plain", kNoBoundary, {"\r\n"}, {"two\r\n"})}));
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

// Lines of any length are stored whole, whatever ends them: lengths around
// the line buffer's first size and its doublings, and far beyond.
TEST(MimeParse, LongLines) {
  const char* const ends[] = {"\r\n", "\n", "\r", ""};
  for (std::size_t length : {65535u, 65536u, 65537u, 131069u, 131072u, 300000u}) {
    for (const char* end : ends) {
      std::string line(length, 'b');
      line[0] = 'a';
      line[length - 1] = 'z';
      bool last = *end == '\0';
      std::string text = "\r\n" + line + end + (last ? "" : "x\r\n");
      Lines expected{line + "\r\n"};
      if (!last) expected.push_back("x\r\n");
      MimePart root;
      std::size_t stoppedAt = parseText(text, &root);
      std::string what = "a body line of " + std::to_string(length) + " bytes ended by " + printable(end);
      EXPECT_EQ(checkTree(root), "") << what;
      EXPECT_EQ(stoppedAt, text.size()) << what;
      Lines body = linesOf(root.body);
      EXPECT_EQ(body.size(), expected.size()) << what << ": body lines";
      EXPECT_TRUE(body == expected) << what << ": the body lines differ";
    }
  }
}

// A folded header is one entry however long its lines are, and a long
// delimiter line is still a delimiter.
TEST(MimeParse, LongHeadersAndDelimiters) {
  std::string first = "X: " + std::string(65532, 'h');  // exactly the first buffer, less its line end
  std::string folded = "Subject: " + std::string(70000, 's') + "\r\n\t" + std::string(30000, 't') + "\r\n more\r\n";
  {
    MimePart root;
    parseText(first + "\r\n\tnext\r\n" + folded + "\r\n", &root);
    EXPECT_EQ(checkTree(root), "");
    Lines headers = linesOf(root.headers);
    EXPECT_TRUE(headers == (Lines{first + "\r\n\tnext\r\n", folded, "\r\n"})) << headers.size() << " header entries";
  }
  std::string boundary(70000, 'q');
  std::string text = "Content-Type: multipart/mixed;\r\n boundary=" + boundary + "\r\n\r\n--" + boundary +
                     "\r\n\r\nx\r\n--" + boundary + "--\r\nnot read\r\n";
  MimePart root;
  std::size_t stoppedAt = parseText(text, &root);
  EXPECT_EQ(checkTree(root), "");
  EXPECT_EQ(printable(root.boundary), printable(boundary.c_str()));
  EXPECT_EQ(shapeOf(root).parts, 2);
  EXPECT_EQ(stoppedAt, text.size() - 10) << "the cursor stands behind the closing line";
}

// A part made with new starts empty and goes with delete; delete takes null.
// What new gives when memory runs out is checked with the failing heap.
TEST(MimeParse, NewGivesAnEmptyPartAndDeleteTakesNull) {
  MimePart* part = new MimePart;
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(describe(viewOf(*part)), describe({partView(0, "", "", kNoBoundary, {}, {})}));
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
