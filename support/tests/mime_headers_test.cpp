#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixtures.h"
#include "header_reading.h"
#include "mime_part.h"
#include "mime_tree_testing.h"
#include "part_view.h"

using namespace mimetesting;
namespace hr = headerreading;

namespace {

const Lines kMessageHeaders = {
    "From: a@example.test\r\n",
    "Subject: Hi\r\n",
    "SUBJECTS: plural\r\n",
    "To : spaced@example.test\r\n",
    "Empty:\r\n",
    "Folded:\r\n\tsecond line\r\n  third line\r\n",
    "Split: first\r\n second\r\n",
    "Tabbed:\t \tvalue\r\n",
    "Dup: one\r\n",
    "dup: two\r\n",
    "X-\xC4ngstr\xF6m: latin\r\n",
    "NoLineEnd: bare",
    "\r\n",
};

struct GetCase {
  const char* name;
  int valueSize;
  std::string expected;  // the whole buffer up to valueSize, padding included
};

std::string padded(const std::string& value, int size) {
  std::string out = value.substr(0, static_cast<size_t>(size - 1));
  out.resize(static_cast<size_t>(size), '\0');
  return out;
}

const GetCase kGetCases[] = {
    {"Subject", 32, padded("Hi\r\n", 32)},
    {"subject", 32, padded("Hi\r\n", 32)},
    {"From", 64, padded("a@example.test\r\n", 64)},
    // A prefix of a longer name, a blank before the colon, a longer name.
    {"Subj", 32, padded("", 32)},
    {"To", 32, padded("", 32)},
    {"SubjectX", 32, padded("", 32)},
    {"Subjects", 32, padded("plural\r\n", 32)},
    // Only the colon and the line end: the empty text.
    {"Empty", 16, padded("", 16)},
    // Line breaks are white space: a value that starts on a continuation
    // line is found there, and the rest keeps its breaks.
    {"Folded", 64, padded("second line\r\n  third line\r\n", 64)},
    {"Split", 64, padded("first\r\n second\r\n", 64)},
    {"Tabbed", 16, padded("value\r\n", 16)},
    // The first of two lines with the same name.
    {"DUP", 16, padded("one\r\n", 16)},
    // Cut to valueSize - 1 bytes and terminated; size 1 holds only the NUL.
    {"Subject", 3, std::string("Hi\0", 3)},
    {"Subject", 2, std::string("H\0", 2)},
    {"Subject", 1, std::string("\0", 1)},
    {"Folded", 8, std::string("second \0", 8)},
    // Bytes above 127 compare as they are.
    {"x-\xC4ngstr\xF6m", 16, padded("latin\r\n", 16)},
    {"x-\xE4ngstr\xF6m", 16, padded("", 16)},
    // A stored line without a line end gives what it holds.
    {"NoLineEnd", 16, padded("bare", 16)},
    {"Absent", 8, padded("", 8)},
    {"", 8, padded("", 8)},
};

TEST(GetHeader, TableOfLookups) {
  MimePart part;
  fillList(part.headers, kMessageHeaders);
  for (const GetCase& c : kGetCases) {
    // Guard bytes behind the buffer show any write past valueSize.
    std::vector<char> buffer(static_cast<size_t>(c.valueSize) + 8, '#');
    part.getHeader(c.name, buffer.data(), c.valueSize);
    std::string got(buffer.data(), static_cast<size_t>(c.valueSize));
    std::string guard(buffer.data() + c.valueSize, 8);
    EXPECT_EQ(printable(got), printable(c.expected))
        << "getHeader(\"" << printable(c.name) << "\", size " << c.valueSize << ")";
    EXPECT_EQ(guard, std::string(8, '#')) << "wrote past the buffer for " << printable(c.name);
  }
}

// headerLine finds the entry getHeader reads, and tells an empty value
// from a missing header.
TEST(HeaderLine, FindsTheEntryGetHeaderReads) {
  MimePart part;
  fillList(part.headers, kMessageHeaders);
  const struct {
    const char* name;
    const char* expected;  // null for none
  } cases[] = {
      {"subject", "Subject: Hi\r\n"},
      {"Empty", "Empty:\r\n"},
      {"dup", "Dup: one\r\n"},
      {"Subj", nullptr},
      {"To", nullptr},
      {"Absent", nullptr},
      {nullptr, nullptr},
  };
  for (const auto& c : cases) {
    const StringListNode* line = part.headerLine(c.name);
    EXPECT_EQ(printable(line ? line->text : nullptr), printable(c.expected))
        << "headerLine(" << printable(c.name) << ")";
  }
}

TEST(GetHeader, ReadsOnlyTheOwnHeaders) {
  MimePart part;
  fillPart(part, {"multipart", "mixed", "b", {"Subject: outer\r\n", "\r\n"}});
  addChild(part, newPart({"text", "plain", nullptr, {"X-Inner: yes\r\n", "\r\n"}}));
  char value[16];
  part.getHeader("X-Inner", value, sizeof value);
  EXPECT_STREQ(value, "");
  part.firstChild->getHeader("X-Inner", value, sizeof value);
  EXPECT_STREQ(value, "yes\r\n");
  part.firstChild->getHeader("Subject", value, sizeof value);
  EXPECT_STREQ(value, "");
  releaseChildren(part);
}

TEST(GetHeader, MissingArgumentsWriteNothingOrTheEmptyText) {
  MimePart part;
  fillList(part.headers, {"Subject: Hi\r\n", "\r\n"});
  char value[4] = {'#', '#', '#', '#'};
  part.getHeader("Subject", value, 0);
  part.getHeader("Subject", value, -5);
  EXPECT_EQ(std::string(value, 4), "####");
  part.getHeader("Subject", nullptr, 4);
  part.getHeader(nullptr, value, 4);
  EXPECT_EQ(std::string(value, 4), std::string(4, '\0'));
}

struct SetCase {
  const char* what;
  Lines before;
  const char* name;
  const char* value;
  Lines after;
};

const Lines kThree = {"subject: old\r\n", "To: b@example.test\r\n", "\r\n"};

const std::vector<SetCase> kSetCases = {
    {"replacing keeps the position and takes the caller's spelling",
     kThree,
     "Subject",
     "New\r\n",
     {"Subject: New\r\n", "To: b@example.test\r\n", "\r\n"}},
    {"a value without a line end gets CR LF",
     kThree,
     "SUBJECT",
     "New",
     {"SUBJECT: New\r\n", "To: b@example.test\r\n", "\r\n"}},
    // Readers that end lines at CR LF or LF alone would run a lone CR or LF
    // into the next header: the line end is stored as CR LF.
    {"a value ending in a lone LF ends in CR LF",
     kThree,
     "Subject",
     "New\n",
     {"Subject: New\r\n", "To: b@example.test\r\n", "\r\n"}},
    {"a value ending in a lone CR ends in CR LF",
     kThree,
     "Subject",
     "New\r",
     {"Subject: New\r\n", "To: b@example.test\r\n", "\r\n"}},
    {"a value that is only a line end gives an empty header",
     kThree,
     "To",
     "\r\n",
     {"subject: old\r\n", "To: \r\n", "\r\n"}},
    {"a folded value keeps its inner breaks",
     kThree,
     "Subject",
     "one\r\n\ttwo\r\n",
     {"Subject: one\r\n\ttwo\r\n", "To: b@example.test\r\n", "\r\n"}},
    {"folds made with a lone CR or LF, or starting the value, stay as given",
     kThree,
     "Subject",
     "\r\n one\r two\n\tthree",
     {"Subject: \r\n one\r two\n\tthree\r\n", "To: b@example.test\r\n", "\r\n"}},
    {"bytes from 0x80 up stand in a name as they are",
     kThree,
     "X-\xC4ngstr\xF6m",
     "1",
     {"subject: old\r\n", "To: b@example.test\r\n", "X-\xC4ngstr\xF6m: 1\r\n", "\r\n"}},
    {"an absent header goes before the blank line",
     kThree,
     "X-New",
     "yes\r\n",
     {"subject: old\r\n", "To: b@example.test\r\n", "X-New: yes\r\n", "\r\n"}},
    {"an absent header with an empty value is inserted as name, colon, blank",
     kThree,
     "X-Empty",
     "",
     {"subject: old\r\n", "To: b@example.test\r\n", "X-Empty: \r\n", "\r\n"}},
    {"an empty value removes the line", kThree, "To", "", {"subject: old\r\n", "\r\n"}},
    {"an empty value removes only the first of two",
     {"Dup: 1\r\n", "A: a\r\n", "DUP: 2\r\n", "\r\n"},
     "dup",
     "",
     {"A: a\r\n", "DUP: 2\r\n", "\r\n"}},
    {"only the first of two is replaced",
     {"Dup: 1\r\n", "Dup: 2\r\n", "\r\n"},
     "Dup",
     "3",
     {"Dup: 3\r\n", "Dup: 2\r\n", "\r\n"}},
    {"removing the head", kThree, "SUBJECT", "", {"To: b@example.test\r\n", "\r\n"}},
    {"a prefix of a longer name is another header",
     {"Subjects: x\r\n", "\r\n"},
     "Subject",
     "y",
     {"Subjects: x\r\n", "Subject: y\r\n", "\r\n"}},
    {"a blank before the colon is another header",
     {"Subject : x\r\n", "\r\n"},
     "Subject",
     "y",
     {"Subject : x\r\n", "Subject: y\r\n", "\r\n"}},
    {"an empty list takes the line as its only one", {}, "Subject", "Hi", {"Subject: Hi\r\n"}},
    {"an empty list and an empty value", {}, "Subject", "", {"Subject: \r\n"}},
    {"a one-line list gets the line before that line", {"\r\n"}, "A", "b", {"A: b\r\n", "\r\n"}},
    {"headers that never ended: before the last line",
     {"A: 1\r\n", "B: 2\r\n"},
     "C",
     "3",
     {"A: 1\r\n", "C: 3\r\n", "B: 2\r\n"}},
    {"removing the only line empties the list", {"A: 1\r\n"}, "a", "", {}},
    // A line before it would take a line that begins with a blank in as its
    // own fold.
    {"a block that never ended and begins with a blank: behind it",
     {" orphan\r\n"},
     "X",
     "1",
     {" orphan\r\n", "X: 1\r\n"}},
};

TEST(SetHeader, TableOfEdits) {
  for (const SetCase& c : kSetCases) {
    MimePart part;
    fillList(part.headers, c.before);
    EXPECT_TRUE(part.setHeader(c.name, c.value)) << c.what << ": not done";
    EXPECT_EQ(printable(linesOf(part.headers)), printable(c.after))
        << c.what << ": setHeader(\"" << c.name << "\", \"" << printable(c.value) << "\") on " << printable(c.before);
    EXPECT_EQ(listProblems(part.headers), "") << c.what;
  }
}

TEST(SetHeader, NullArgumentsChangeNothing) {
  MimePart part;
  fillList(part.headers, kThree);
  EXPECT_FALSE(part.setHeader(nullptr, "x"));
  EXPECT_FALSE(part.setHeader("Subject", nullptr));
  EXPECT_EQ(linesOf(part.headers), kThree);
}

// A name or value that would let the line start a header of its own, or end
// the header block, is refused: the answer is false and nothing changes,
// also when a header of that name is there to replace or remove.
TEST(SetHeader, RefusesWhatWouldStartAnotherLine) {
  const struct {
    const char* what;
    const char* name;
    const char* value;
  } cases[] = {
      {"a CR LF and another header in the value", "Subject", "hi\r\nBcc: evil@example.test"},
      {"the same with a lone LF", "Subject", "hi\nBcc: evil@example.test"},
      {"the same with a lone CR", "Subject", "hi\rBcc: evil@example.test"},
      {"an empty line in the value: the rest would be body", "Subject", "hi\r\n\r\nbody"},
      {"a value ending in two line ends", "Subject", "hi\r\n\r\n"},
      {"a value ending in LF CR", "Subject", "hi\n\r"},
      {"a value ending in CR CR LF", "Subject", "hi\r\r\n"},
      {"a line end then a fold is still a line of its own", "Subject", "hi\r\nX: y\r\n more"},
      {"a value that is two line ends", "Subject", "\r\n\r\n"},
      {"a colon and a line end in the name", "Bcc: evil@example.test\r\nSubject", "hi"},
      {"a colon in the name", "Subject: x", "hi"},
      {"a colon alone", ":", "hi"},
      {"a blank in the name", "Sub ject", "hi"},
      {"a blank ending the name", "Subject ", "hi"},
      {"a TAB in the name", "Sub\tject", "hi"},
      {"a CR in the name", "Sub\rject", "hi"},
      {"an LF in the name", "Subject\n", "hi"},
      {"a control byte in the name", "Sub\x01ject", "hi"},
      {"DEL in the name", "Subject\x7F", "hi"},
      {"an empty name", "", "hi"},
      {"an empty name and an empty value", "", ""},
      {"a removal by a name with a colon", "Subject:", ""},
      {"a removal by a name with a blank", "subject ", ""},
  };
  const Lines before = {"Subject: old\r\n", "To: b@example.test\r\n", "\r\n"};
  for (const auto& c : cases) {
    MimePart part;
    fillList(part.headers, before);
    EXPECT_FALSE(part.setHeader(c.name, c.value))
        << c.what << ": setHeader(\"" << printable(c.name) << "\", \"" << printable(c.value) << "\") was done";
    EXPECT_EQ(printable(linesOf(part.headers)), printable(before)) << c.what;
  }
}

// The safety property itself, stated without the edit's own rules: after
// any setHeader, every reader (whichever line ends it takes) finds exactly
// the headers there were, with the one asked for replaced, removed or
// added, and the block ending where it did.  A refused edit changes
// nothing.  Ordinary names and one-line or folded values must get through.
TEST(SetHeader, NoEditChangesAnyHeaderButTheOneAskedFor) {
  const std::vector<Lines> blocks = {
      {"Subject: old\r\n", "To: b@example.test\r\n", "\r\n"},
      {"From: a@example.test\r\n", "X-Fold: a\r\n\tb\r\n", "subject: s\r\n", "\r\n"},
      {"Subject: never ended\r\n"},
      {" begins with a blank\r\n", "\r\n"},
      {" begins with a blank, never ended\r\n"},
      {"\r\n"},
      {},
  };
  const char* const names[] = {"Subject", "To", "X-New", "x-fold",     "Bcc", "Subject:",  "Bcc: a\r\nX",
                               "A B",     "",   "X\x7F", "X-\x81\x40", ":",   "\tSubject", "Subject\r\n"};
  const char* const values[] = {
      "",
      "plain",
      "ends\r\n",
      "lone LF\n",
      "lone CR\r",
      "fold\r\n more",
      "fold\n\tlf\r",
      "\r\n",
      "\r\n\tstarts folded",
      "hi\r\nBcc: evil@example.test",
      "hi\nBcc: e",
      "hi\rBcc: e",
      "a\r\n\r\nbody",
      "a\r\n\r\n",
      "a\n\n",
      "a\r\r\n",
      "a\n\r",
      "a\r\n \r\nX: y",
      ": \r\n:",
      "a\r\n\t\r\n",
  };
  for (const Lines& block : blocks) {
    for (const char* name : names) {
      for (const char* value : values) {
        MimePart part;
        fillList(part.headers, block);
        std::string before = hr::joined(part.headers);
        bool removal = value[0] == '\0' && part.headerLine(name) != nullptr;
        bool done = part.setHeader(name, value);
        std::string after = hr::joined(part.headers);
        std::string asked =
            "setHeader(\"" + printable(name) + "\", \"" + printable(value) + "\") on " + printable(block);
        EXPECT_EQ(listProblems(part.headers), "") << asked;
        if (!done) {
          EXPECT_EQ(printable(after), printable(before)) << asked << ": refused, yet changed";
          continue;
        }
        std::string problem = hr::editProblem(before, after, name, removal ? "" : hr::lineAskedFor(name, value));
        EXPECT_EQ(problem, "") << asked;
      }
    }
  }
  // What must get through: ordinary names with one-line and folded values.
  for (const char* name : {"Subject", "X-New", "x-fold", "Bcc"}) {
    for (const char* value : {"", "plain", "ends\r\n", "lone LF\n", "lone CR\r", "fold\r\n more", "\r\n"}) {
      MimePart part;
      fillList(part.headers, blocks[1]);
      EXPECT_TRUE(part.setHeader(name, value))
          << "setHeader(\"" << name << "\", \"" << printable(value) << "\") refused";
    }
  }
}

// A value read with getHeader, which keeps its CR LF and its folds, written
// back under the same name rebuilds the line exactly.
TEST(SetHeader, ValueFromGetHeaderRoundTrips) {
  const Lines lines = {"Subject: Hi there\r\n", "X-Fold: a\r\n\tb\r\n", "NoEnd: bare", "\r\n"};
  for (const char* name : {"Subject", "X-Fold"}) {
    MimePart part;
    fillList(part.headers, lines);
    char value[64];
    part.getHeader(name, value, sizeof value);
    part.setHeader(name, value);
    EXPECT_EQ(printable(linesOf(part.headers)), printable(lines)) << "get then set of " << name;
  }
  // A stored line without an end comes back with one: it no longer runs
  // into the next line when written out.
  MimePart part;
  fillList(part.headers, lines);
  char value[64];
  part.getHeader("NoEnd", value, sizeof value);
  part.setHeader("NoEnd", value);
  EXPECT_EQ(printable(linesOf(part.headers)[2]), printable("NoEnd: bare\r\n"));
}

TEST(SetHeader, OnlyTheOwnHeadersChange) {
  MimePart part;
  fillPart(part, {"multipart", "mixed", "b", {"Subject: outer\r\n", "\r\n"}});
  MimePart* child = addChild(part, newPart({"text", "plain", nullptr, {"Subject: inner\r\n", "\r\n"}}));
  part.setHeader("Subject", "");
  EXPECT_EQ(linesOf(part.headers), Lines({"\r\n"}));
  EXPECT_EQ(linesOf(child->headers), Lines({"Subject: inner\r\n", "\r\n"}));
  releaseChildren(part);
}

// End to end: a parsed message edited, written out and parsed again has
// exactly the headers asked for and the same body; a refused edit gives
// the message back byte for byte.
TEST(SetHeader, AParsedMessageEditedReadsBackAsAsked) {
  std::string text;
  ASSERT_TRUE(loadFixture("header_edit.eml", &text));
  const struct {
    const char* name;
    const char* value;
    bool done;
  } cases[] = {
      {"Subject", "hi\r\nBcc: evil@example.test", false},
      {"Subject", "hi\r\n\r\nBcc: evil@example.test", false},
      {"Bcc: evil@example.test\r\nSubject", "hi", false},
      {"Subject", "hi\r\n Bcc: folded, so part of the subject\r\n", true},
      {"subject", "", true},
      {"X-Folded", "three\r\n\tfour", true},
      {"Bcc", "ann@example.test", true},
      {"X-\xC4ngstr\xF6m", "", true},
  };
  for (const auto& c : cases) {
    MimePart part;
    parseText(text, &part);
    std::string before = hr::joined(part.headers);
    bool removal = c.value[0] == '\0' && part.headerLine(c.name) != nullptr;
    EXPECT_EQ(part.setHeader(c.name, c.value), c.done) << printable(c.name) << " " << printable(c.value);
    std::string written = takeText(part.serialize());
    MimePart again;
    parseText(written, &again);
    if (!c.done) {
      EXPECT_EQ(printable(written), printable(text)) << printable(c.name) << " " << printable(c.value);
      continue;
    }
    EXPECT_EQ(
        hr::editProblem(before, hr::joined(again.headers), c.name, removal ? "" : hr::lineAskedFor(c.name, c.value)),
        "")
        << printable(c.name) << " " << printable(c.value);
    EXPECT_EQ(linesOf(again.body), linesOf(part.body)) << printable(c.name) << " " << printable(c.value);
  }
}

}  // namespace
