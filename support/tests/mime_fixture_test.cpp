#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixtures.h"
#include "mime_part.h"
#include "part_view.h"
#include "tree_check.h"

namespace {

using Lines = std::vector<std::string>;
constexpr long kToTheEnd = -1;  // the parse reads the whole text

struct FixtureCase {
  const char* file;
  std::vector<PartView> expected;
  long stoppedAt = kToTheEnd;  // a byte offset, or kToTheEnd
};

const std::vector<FixtureCase> kFixtureCases = {
    {"single_part.eml",
     {partView(0, "text", "plain", kNoBoundary,
               {"From: a@example.org\r\n", "Content-Type: text/plain; charset=us-ascii\r\n", "\r\n"},
               {"Hello,\r\n", "bye.\r\n"})}},
    // Without a "Content-Type:" line a part is plain text.
    {"no_content_type.eml",
     {partView(0, "text", "plain", kNoBoundary, {"From: a@example.org\r\n", "Subject: none\r\n", "\r\n"},
               {"body\r\n"})}},
    // Continuation lines stay with their header, each piece with its CR LF.
    {"folded_header.eml",
     {partView(0, "text", "plain", kNoBoundary, {"Subject: a long\r\n\tsubject\r\n  more\r\n", "From: b\r\n", "\r\n"},
               {"body\r\n"})}},
    {"bare_lf.eml",
     {partView(0, "text", "plain", kNoBoundary, {"Subject: lf\r\n", "\r\n"}, {"line one\r\n", "line two\r\n"})}},
    {"bare_cr.eml",
     {partView(0, "text", "plain", kNoBoundary, {"Subject: cr\r\n", "\r\n"}, {"line one\r\n", "line two\r\n"})}},
    // LF CR is two line ends, the second ending an empty line.
    {"mixed_line_ends.eml",
     {partView(0, "text", "plain", kNoBoundary, {"A: 1\r\n", "B: 2\r\n", "\r\n"}, {"x\r\n", "\r\n", "y\r\n"})}},
    {"no_final_line_end.eml",
     {partView(0, "text", "plain", kNoBoundary, {"Subject: x\r\n", "\r\n"}, {"first\r\n", "last line\r\n"})}},
    {"closing_without_line_end.eml",
     {partView(0, "multipart", "mixed", "b", {"Content-Type: multipart/mixed; boundary=b\r\n", "\r\n"}, {}),
      partView(1, "text", "plain", kNoBoundary, {"\r\n"}, {"one\r\n"})}},
    // The preamble is the outer body; the epilogue is not read at all.
    {"multipart_preamble_epilogue.eml",
     {partView(0, "multipart", "mixed", "sep", {"Content-Type: multipart/mixed; boundary=\"sep\"\r\n", "\r\n"},
               {"preamble\r\n"}),
      partView(1, "text", "plain", kNoBoundary, {"Content-Type: text/plain\r\n", "\r\n"}, {"first\r\n"}),
      partView(1, "text", "html", kNoBoundary, {"Content-Type: text/html\r\n", "\r\n"}, {"<p>second</p>\r\n"})},
     159},
    // The inner epilogue runs up to the outer delimiter, which the outer part
    // then takes as its own.
    {"nested_multipart.eml",
     {partView(0, "multipart", "mixed", "outer", {"Content-Type: multipart/mixed; boundary=outer\r\n", "\r\n"}, {}),
      partView(1, "multipart", "alternative", "inner",
               {"Content-Type: multipart/alternative; boundary=inner\r\n", "\r\n"}, {}, {"inner epilogue\r\n"}),
      partView(2, "text", "plain", kNoBoundary, {"Content-Type: text/plain\r\n", "\r\n"}, {"plain\r\n"}),
      partView(2, "text", "html", kNoBoundary, {"Content-Type: text/html\r\n", "\r\n"}, {"html\r\n"}),
      partView(1, "application", "octet-stream", kNoBoundary, {"Content-Type: application/octet-stream\r\n", "\r\n"},
               {"data\r\n"})}},
    // "--abc" with more behind it is no delimiter: the line stays in the child
    // it stands in.
    {"delimiter_prefix_is_text.eml",
     {partView(0, "multipart", "mixed", "abc", {"Content-Type: multipart/mixed; boundary=abc\r\n", "\r\n"}, {}),
      partView(1, "text", "plain", kNoBoundary, {"\r\n"}, {"child text\r\n", "--abcdef and more\r\n"})}},
    {"quoted_boundary.eml",
     {partView(0, "Multipart", "Mixed", "a b;c", {"content-type: Multipart/Mixed; BOUNDARY=\"a b;c\"\r\n", "\r\n"}, {}),
      partView(1, "text", "plain", kNoBoundary, {"\r\n"}, {"x\r\n"})}},
    // Blanks behind the boundary are transport padding: the first line opens
    // a child, whose headers then run up to its blank line.
    {"delimiter_with_space.eml",
     {partView(0, "multipart", "mixed", "b", {"Content-Type: multipart/mixed; boundary=b\r\n", "\r\n"}, {}),
      partView(1, "text", "plain", kNoBoundary, {"still body\r\n", "--b\r\n", "\r\n"}, {"child\r\n"})}},
    // Names longer than 127 bytes are cut there.
    {"long_type.eml",
     {partView(0, std::string(127, 't'), std::string(127, 's'), kNoBoundary,
               {"Content-Type: " + std::string(130, 't') + "/" + std::string(140, 's') + "\r\n", "\r\n"}, {"x\r\n"})}},
    // A word-processor attachment keeps its whole subtype.
    {"office_attachment.eml",
     {partView(0, "multipart", "mixed", "=_office",
               {"From: a@example.org\r\n", "Content-Type: multipart/mixed; boundary=\"=_office\"\r\n", "\r\n"}, {}),
      partView(1, "text", "plain", kNoBoundary, {"Content-Type: text/plain; charset=us-ascii\r\n", "\r\n"},
               {"The report is attached.\r\n"}),
      partView(
          1, "application", "vnd.openxmlformats-officedocument.wordprocessingml.document", kNoBoundary,
          {"Content-Type: "
           "application/vnd.openxmlformats-officedocument.wordprocessingml.document;\r\n\tname=\"report.docx\"\r\n",
           "Content-Transfer-Encoding: base64\r\n", "\r\n"},
          {"UEsDBBQABgAIAAAAIQA=\r\n"})}},
    // The second entry has no subtype and changes nothing.
    {"type_without_subtype.eml",
     {partView(0, "multipart", "mixed", "b",
               {"Content-Type: multipart/mixed; boundary=b\r\n", "Content-Type: text\r\n", "\r\n"}, {}),
      partView(1, "text", "plain", kNoBoundary, {"\r\n"}, {"x\r\n"})}},
    {"delimiter_in_headers.eml",
     {partView(0, "multipart", "mixed", "b", {"Content-Type: multipart/mixed; boundary=b\r\n", "--b\r\n", "\r\n"}, {}),
      partView(1, "text", "plain", kNoBoundary, {"\r\n"}, {"child\r\n"})}},
    // The value starts on the continuation line.
    {"folded_content_type.eml",
     {partView(0, "multipart", "mixed", "fold",
               {"Content-Type:\r\n\tmultipart/mixed;\r\n\tboundary=\"fold\"\r\n", "\r\n"}, {}),
      partView(1, "text", "plain", kNoBoundary, {"\r\n"}, {"x\r\n"})}},
    // The own boundary is tested first: the inner part opens and closes its
    // children on the shared delimiter, and its epilogue ends at the next.
    {"boundary_equals_parent.eml",
     {partView(0, "multipart", "mixed", "same", {"Content-Type: multipart/mixed; boundary=same\r\n", "\r\n"}, {}),
      partView(1, "multipart", "related", "same", {"Content-Type: multipart/related; boundary=same\r\n", "\r\n"}, {},
               {"after inner\r\n"}),
      partView(2, "text", "plain", kNoBoundary, {"\r\n"}, {"inner\r\n"})}},
    {"missing_closing.eml",
     {partView(0, "multipart", "mixed", "b", {"Content-Type: multipart/mixed; boundary=b\r\n", "\r\n"}, {}),
      partView(1, "text", "plain", kNoBoundary, {"\r\n"}, {"first\r\n"}),
      partView(1, "text", "plain", kNoBoundary, {"\r\n"}, {"second\r\n", "to the end\r\n"})}},
    {"no_blank_line.eml",
     {partView(0, "text", "plain", kNoBoundary, {"Subject: x\r\n", "From: y\r\n", "not a header\r\n", "--b\r\n"}, {})}},
    // A later entry with type and subtype replaces both; the boundary stays,
    // as no later entry names one.
    {"later_content_type.eml",
     {partView(0, "multipart", "alternative", "one",
               {"Content-Type: text/plain; boundary=one\r\n", "X: y\r\n", "CONTENT-TYPE: multipart/mixed\r\n",
                "Content-Type: multipart/alternative; charset=x\r\n", "\r\n"},
               {}),
      partView(1, "text", "plain", kNoBoundary, {"\r\n"}, {"child\r\n"})}},
    // The children of a digest are messages unless they name a usable
    // type; the digest's rule does not reach into a nested multipart.
    {"digest.eml",
     {partView(0, "multipart", "digest", "d", {"Content-Type: multipart/digest; boundary=d\r\n", "\r\n"}, {}),
      partView(1, "message", "rfc822", kNoBoundary, {"\r\n"},
               {"From: a@example.org\r\n", "Subject: first\r\n", "\r\n", "one\r\n"}),
      partView(1, "text", "plain", kNoBoundary, {"Content-Type: text/plain\r\n", "\r\n"}, {"plain part\r\n"}),
      partView(1, "message", "rfc822", kNoBoundary, {"Content-Type: text\r\n", "\r\n"},
               {"From: b@example.org\r\n", "\r\n", "second\r\n"}),
      partView(1, "multipart", "mixed", "m", {"Content-Type: multipart/mixed; boundary=m\r\n", "\r\n"}, {}),
      partView(2, "text", "plain", kNoBoundary, {"\r\n"}, {"inner\r\n"})}},
    // A multipart type without a boundary is one part; a boundary on a part
    // of another type splits it all the same.
    {"multipart_without_boundary.eml",
     {partView(0, "multipart", "mixed", kNoBoundary, {"Content-Type: multipart/mixed\r\n", "\r\n"},
               {"--b\r\n", "\r\n", "not a part\r\n", "--b--\r\n"})}},
    {"boundary_on_text.eml",
     {partView(0, "text", "plain", "b", {"Content-Type: text/plain; boundary=b\r\n", "\r\n"}, {"pre\r\n"}),
      partView(1, "text", "plain", kNoBoundary, {"\r\n"}, {"split anyway\r\n"})}},
    // A mailbox's separator line is a header line like any other.
    {"mbox_first_line.eml",
     {partView(0, "text", "plain", kNoBoundary,
               {"From someone@example.org Sat Jan  2 10:00:00 2027\r\n", "From: someone@example.org\r\n",
                "Subject: mbox\r\n", "\r\n"},
               {"body\r\n"})}},
    // Bytes pass unchanged; the text ends at its first NUL.
    {"bytes.eml",
     {partView(0, "text", "plain", kNoBoundary,
               {"Subject: =?x?= \x81\x5c\xff\x01\x7f\r\n", "Content-Type: text/plain\r\n", "\r\n"},
               {"\"quoted\" back\\slash \r\n"})}},
};

TEST(MimeParseFixtures, Table) {
  for (const FixtureCase& c : kFixtureCases) {
    std::string text;
    ASSERT_TRUE(loadFixture(c.file, &text)) << "cannot read fixture " << c.file;
    MimePart root;
    std::size_t stoppedAt = parseText(text, &root);
    EXPECT_EQ(checkTree(root), "") << c.file;
    EXPECT_EQ(describe(viewOf(root)), describe(c.expected)) << c.file;
    std::size_t expectedStop =
        c.stoppedAt == kToTheEnd ? std::strlen(text.c_str()) : static_cast<std::size_t>(c.stoppedAt);
    EXPECT_EQ(stoppedAt, expectedStop) << c.file << ": where the cursor stopped";
  }
}

}  // namespace
