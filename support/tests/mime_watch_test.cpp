// A parse that reports how far it has read: the reports stand at line
// starts, in order, and no byte before a report is read again.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixtures.h"
#include "mime_part.h"
#include "mime_parse_watch.h"
#include "part_view.h"

namespace {

// What the watch saw; it overwrites every byte it is told is done with, so
// that a parse that read one of them again would build another tree.
struct Scribbler {
  char* text;
  std::size_t done = 0;
  std::vector<std::size_t> reports;
  std::string fault;
};

void scribble(void* context, const char* upTo) {
  Scribbler* s = static_cast<Scribbler*>(context);
  std::size_t at = static_cast<std::size_t>(upTo - s->text);
  if (s->fault.empty() && at <= s->done && !s->reports.empty()) {
    s->fault = "report at byte " + std::to_string(at) + " after one at " + std::to_string(s->done);
  }
  char before = at > 0 ? s->text[at - 1] : '\n';
  if (s->fault.empty() && before != '\n' && before != '\r') {
    s->fault = "report at byte " + std::to_string(at) + ", not a line start";
  }
  for (std::size_t i = s->done; i < at; ++i) s->text[i] = 'X';
  if (at > s->done) s->done = at;
  s->reports.push_back(at);
}

const char* const kFiles[] = {"nested_multipart.eml",
                              "folded_content_type.eml",
                              "boundary_equals_parent.eml",
                              "multipart_preamble_epilogue.eml",
                              "delimiter_prefix_is_text.eml",
                              "office_attachment.eml",
                              "bare_cr.eml",
                              "mixed_line_ends.eml"};

TEST(ParseWatch, BytesBeforeAReportAreNeverReadAgain) {
  for (const char* file : kFiles) {
    std::string text;
    ASSERT_TRUE(loadFixture(file, &text)) << file;
    MimePart plain;
    std::size_t plainStop = parseText(text, &plain);
    for (std::size_t every : {std::size_t(1), std::size_t(7), std::size_t(100)}) {
      std::string where = std::string(file) + ", a report every " + std::to_string(every) + " bytes";
      std::vector<char> copy(text.begin(), text.end());
      copy.push_back('\0');
      Scribbler seen{copy.data(), 0, {}, ""};
      MimePart watched;
      const char* cursor = copy.data();
      parseWatched(&watched, &cursor, nullptr, ParseWatch{scribble, &seen, every});
      EXPECT_EQ(seen.fault, "") << where;
      if (every == 1) {
        EXPECT_FALSE(seen.reports.empty()) << where;
      }
      EXPECT_EQ(static_cast<std::size_t>(cursor - copy.data()), plainStop) << where;
      EXPECT_EQ(describe(viewOf(watched)), describe(viewOf(plain))) << where;
    }
  }
}

}  // namespace
