#include <gtest/gtest.h>

#include <string>

#include "printable.h"
#include "text.h"

namespace {

struct FindCase {
  const char* text;
  const char* pattern;
  long expected;  // offset into text, or -1 for null
};

const FindCase kFindCases[] = {
    {"", "", -1},
    {"", "a", -1},
    {"abc", "", 0},
    {"Hello World", "WORLD", 6},
    {"Hello World", "hello", 0},
    {"abc", "abcd", -1},
    {"aAbB", "ab", 1},
    {"aaab", "aab", 1},
    {"abcabc", "CA", 2},
    {"abc", "c", 2},
    {"abc", "x", -1},
    // Only ASCII letters fold: "[" and "{" differ by the same bit as a
    // letter pair, and so do bytes above 0x7F.
    {"x[", "{", -1},
    {"@", "`", -1},
    {"\xC0", "\xE0", -1},
    // Byte by byte: a match may start on the second byte of a double-byte
    // character.
    {"\x81\x41z", "az", 1},
    {"Content-TYPE: x", "content-type:", 0},
};

TEST(FindNoCase, Table) {
  for (const FindCase& c : kFindCases) {
    char* got = findNoCase(c.text, c.pattern);
    long offset = got ? static_cast<long>(got - c.text) : -1;
    EXPECT_EQ(offset, c.expected) << "findNoCase(" << printable(c.text) << ", " << printable(c.pattern) << ")";
  }
}

struct PrefixCase {
  const char* text;
  const char* prefix;
  bool expected;
};

const PrefixCase kPrefixCases[] = {
    {"", "", true},
    {"abc", "", true},
    {"", "a", false},
    {"Content-Type: text/plain", "content-type:", true},
    {"CONTENT-TYPE:", "Content-Type:", true},
    {"Content-Type :", "Content-Type:", false},
    {"Content-Typ", "Content-Type:", false},
    {"boundary", "BOUNDARY", true},
    {"[", "{", false},
    {"\xC0", "\xE0", false},
};

TEST(StartsWithNoCase, Table) {
  for (const PrefixCase& c : kPrefixCases) {
    EXPECT_EQ(startsWithNoCase(c.text, c.prefix), c.expected)
        << "startsWithNoCase(" << printable(c.text) << ", " << printable(c.prefix) << ")";
  }
}

TEST(IsWhiteSpace, EveryByte) {
  for (int b = 0; b < 256; ++b) {
    int expected = (b == 9 || b == 10 || b == 13 || b == 32) ? 1 : 0;
    EXPECT_EQ(isWhiteSpace(static_cast<char>(b)), expected) << "isWhiteSpace(" << b << ")";
  }
}

}  // namespace
