#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "printable.h"
#include "text.h"

namespace {

// One call of readLine: what it returns, what the buffer holds behind it
// (up to the terminator), and where the cursor stands afterwards.  A result
// of 0 at the end of the text must leave the buffer untouched; `untouched`
// asks for that check.
struct Step {
  int result;
  std::string stored;
  std::size_t cursorAfter;
  bool untouched = false;
};

struct ReadCase {
  std::string text;
  int size;
  std::vector<Step> steps;
};

Step atEnd(std::size_t at) { return Step{0, "", at, true}; }

const std::vector<ReadCase> kReadCases = {
    {"", 100, {atEnd(0)}},
    {"ab\r\ncd", 100, {{3, "ab\n", 4}, {2, "cd", 6}, atEnd(6)}},
    {"\r\r\n", 100, {{1, "\n", 1}, {1, "\n", 3}, atEnd(3)}},
    {"abcdef", 4, {{3, "abc", 3}, {3, "def", 6}, atEnd(6)}},
    {"a\n\rb", 100, {{2, "a\n", 2}, {1, "\n", 3}, {1, "b", 4}, atEnd(4)}},
    {"\n\r", 100, {{1, "\n", 1}, {1, "\n", 2}, atEnd(2)}},
    {"line\rnext\n", 100, {{5, "line\n", 5}, {5, "next\n", 10}, atEnd(10)}},
    // A full buffer takes a line end that follows at once: LF, CR LF or a
    // lone CR.
    {"abc\n", 4, {{3, "abc", 4}, atEnd(4)}},
    {"abc\r\nd", 4, {{3, "abc", 5}, {1, "d", 6}, atEnd(6)}},
    {"abc\rd", 4, {{3, "abc", 4}, {1, "d", 5}, atEnd(5)}},
    {"abc\n\n", 4, {{3, "abc", 4}, {1, "\n", 5}, atEnd(5)}},
    {"abc\r\r\n", 4, {{3, "abc", 4}, {1, "\n", 6}, atEnd(6)}},
    {"ab\n", 3, {{2, "ab", 3}, atEnd(3)}},
    {"a\n", 2, {{1, "a", 2}, atEnd(2)}},
    // Any other byte stays at the cursor, so nothing of a long line is lost.
    {"abcd\n", 4, {{3, "abc", 3}, {2, "d\n", 5}, atEnd(5)}},
    {"ab", 2, {{1, "a", 1}, {1, "b", 2}, atEnd(2)}},
    {"abcdefg", 4, {{3, "abc", 3}, {3, "def", 6}, {1, "g", 7}, atEnd(7)}},
    // A line end that fits is stored as one LF, taking the size's last byte.
    {"a\n", 3, {{2, "a\n", 2}, atEnd(2)}},
    {"\n", 2, {{1, "\n", 1}, atEnd(1)}},
    {"ab", 3, {{2, "ab", 2}, atEnd(2)}},
    // Bytes are taken one by one, whatever the code page makes of them.
    {"\x81\\\n\xFF", 100, {{3, "\x81\\\n", 3}, {1, "\xFF", 4}, atEnd(4)}},
    // No room at all: only the terminator, nothing consumed.
    {"abc", 1, {{0, "", 0}, {0, "", 0}}},
    {"\nabc", 1, {{0, "", 0}}},
};

std::string describe(const ReadCase& c) {
  return "readLine over " + printable(c.text) + " with size " + std::to_string(c.size);
}

TEST(ReadLine, Table) {
  for (const ReadCase& c : kReadCases) {
    const char* cursor = c.text.c_str();
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const Step& step = c.steps[i];
      std::vector<char> buffer(c.size + 8, '#');
      int got = readLine(&cursor, buffer.data(), c.size);
      std::string where = describe(c) + ", call " + std::to_string(i + 1);
      EXPECT_EQ(got, step.result) << where;
      EXPECT_EQ(static_cast<std::size_t>(cursor - c.text.c_str()), step.cursorAfter) << where << ": cursor";
      if (step.untouched) {
        EXPECT_EQ(buffer[0], '#') << where << ": the buffer was written at the end of the text";
      } else {
        ASSERT_NE(std::memchr(buffer.data(), '\0', c.size), nullptr) << where << ": no terminator within size";
        EXPECT_EQ(printable(std::string(buffer.data())), printable(step.stored)) << where;
      }
      EXPECT_EQ(buffer[c.size], '#') << where << ": wrote beyond size";
    }
  }
}

TEST(ReadLine, SizeBelowOneWritesNothing) {
  for (int size : {0, -1}) {
    const char* text = "abc";
    const char* cursor = text;
    char buffer[4] = {'#', '#', '#', '#'};
    EXPECT_EQ(readLine(&cursor, buffer, size), 0) << "size " << size;
    EXPECT_EQ(cursor, text) << "size " << size;
    EXPECT_EQ(buffer[0], '#') << "size " << size;
  }
}

// Reading any text to its end with any size gives back every byte: the
// pieces joined, each LF standing for whichever line end the text had.
TEST(ReadLine, NothingIsLost) {
  const std::string text = "first line\r\nsecond\rthird\n\n\r\nlast without end";
  std::string lineEndsAsLf = "first line\nsecond\nthird\n\n\nlast without end";
  for (int size = 2; size <= 20; ++size) {
    const char* cursor = text.c_str();
    std::string joined;
    std::vector<char> buffer(size);
    int calls = 0;
    while (int n = readLine(&cursor, buffer.data(), size)) {
      joined.append(buffer.data(), n);
      // A full read has eaten the line end behind it: put it back as LF.
      std::size_t consumed = cursor - text.c_str();
      if (n == size - 1 && buffer[n - 1] != '\n' && consumed > 0 &&
          (text[consumed - 1] == '\n' || text[consumed - 1] == '\r'))
        joined += '\n';
      ASSERT_LT(++calls, 1000) << "size " << size << ": no progress";
    }
    EXPECT_EQ(printable(joined), printable(lineEndsAsLf)) << "size " << size;
  }
}

}  // namespace
