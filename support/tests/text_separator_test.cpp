#include <gtest/gtest.h>

#include <string>

#include "codepage.h"
#include "printable.h"
#include "text.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

struct SeparatorCase {
  const char* text;
  const char* separator;  // null: the backslash
  long expected;          // offset of the result in text
};

// 0x81 is a lead byte of the double-byte code page the tests run under, and
// 0x5C, the backslash's code, is a valid second byte.
const SeparatorCase kSeparatorCases[] = {
    {"", nullptr, 0},
    {"file", nullptr, 0},
    {"C:\\dir\\file.txt", nullptr, 7},
    {"C:\\dir\\", nullptr, 3},
    {"\\", nullptr, 0},
    {"\\x", nullptr, 1},
    {"a\\\\", nullptr, 2},
    {"\x81\\b", nullptr, 0},
    {"dir\\\x81\\x", nullptr, 4},
    {"d\\\x81\\\\n", nullptr, 5},
    {"\x81", nullptr, 0},
    {"a\\\x81", nullptr, 2},
    {"a\\b\\\x81", nullptr, 4},
    {"\x81\x5C", nullptr, 0},
    // A given separator: empty, at the end, overlapping, as a second byte.
    {"a/b", "", 0},
    {"a/b/c", "/", 4},
    {"a/b/", "/", 2},
    {"/", "/", 0},
    {"abc", "/", 0},
    {"a:::b", "::", 4},
    {"a::", "::", 0},
    {"a::b::", "::", 3},
    {"a\\b", "\\", 2},
    {"\x81\\", "\\", 0},
    {"x\x81", "/", 0},
    // "/" is no trail byte: the lead byte before it stands alone.
    {"a/\x81/b", "/", 4},
};

TEST(AfterLastSeparator, Table) {
  for (const SeparatorCase& c : kSeparatorCases) {
    const char* got = afterLastSeparator(c.text, c.separator);
    long offset = static_cast<long>(got - c.text);
    EXPECT_EQ(offset, c.expected) << "afterLastSeparator(" << printable(c.text) << ", " << printable(c.separator)
                                  << ") gave " << printable(got);
  }
}

// The cases above mean something only when the code page is double-byte.
TEST(CodePage, IsDoubleByte) {
#ifdef _WIN32
  EXPECT_EQ(GetACP(), 932u) << "the tests expect code page 932 (PELLAMOR_LOCALE=ja_JP.UTF-8)";
#endif
  EXPECT_TRUE(isLeadByte(0x81));
  EXPECT_TRUE(isLeadByte(0xE0));
  EXPECT_FALSE(isLeadByte('a'));
  EXPECT_FALSE(isLeadByte('\\'));
  EXPECT_FALSE(isLeadByte(0xA1));
}

}  // namespace
