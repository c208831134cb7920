// Lines longer than the parser's first line buffer: stored whole, with
// their line end as CR LF, wherever they stand, and the lines around them
// as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mime_part.h"
#include "part_view.h"
#include "tree_check.h"

namespace {

const std::string kLong(200000, 'q');
const std::string kMixed = "Content-Type: multipart/mixed; boundary=b\r\n";

struct LongCase {
  const char* what;
  std::string text;
  std::vector<std::string> body;     // of the outermost part, or of its first child
  std::vector<std::string> trailer;  // of the first child
  bool inChild;
};

std::vector<LongCase> cases() {
  return {
      {"body line ending in CR LF", "\r\n" + kLong + "\r\nnext\r\n", {kLong + "\r\n", "next\r\n"}, {}, false},
      {"body line ending in LF", "\r\n" + kLong + "\nnext\n", {kLong + "\r\n", "next\r\n"}, {}, false},
      {"body line ending in CR", "\r\n" + kLong + "\rnext\r", {kLong + "\r\n", "next\r\n"}, {}, false},
      {"last line without a line end", "\r\nfirst\r\n" + kLong, {"first\r\n", kLong + "\r\n"}, {}, false},
      {"a long line that starts with dashes", "\r\n--" + kLong + "\r\n", {"--" + kLong + "\r\n"}, {}, false},
      {"in a child, then its delimiter",
       kMixed + "\r\n--b\r\n\r\n" + kLong + "\r\n--b--\r\n",
       {kLong + "\r\n"},
       {},
       true},
      {"in a child's trailer",
       kMixed + "\r\n--b\r\n" + kMixed + "\r\n--b\r\n\r\nx\r\n--b--\r\n" + kLong + "\r\n--b--\r\n",
       {},
       {kLong + "\r\n"},
       true},
  };
}

TEST(LongLines, StoredWholeWhereTheyStand) {
  for (const LongCase& c : cases()) {
    MimePart root;
    std::size_t stopped = parseText(c.text, &root);
    EXPECT_EQ(checkTree(root), "") << c.what;
    const MimePart* part = c.inChild ? root.firstChild : &root;
    ASSERT_NE(part, nullptr) << c.what;
    std::vector<std::string> body = linesOf(part->body);
    std::vector<std::string> trailer = linesOf(part->trailer);
    EXPECT_TRUE(body == c.body) << c.what << ": body has " << body.size() << " lines, expected " << c.body.size();
    EXPECT_TRUE(trailer == c.trailer) << c.what << ": trailer has " << trailer.size() << " lines, expected "
                                      << c.trailer.size();
    EXPECT_EQ(stopped, c.text.size()) << c.what << ": bytes read";
  }
}

}  // namespace
