#include "codepage.h"

#include <gtest/gtest.h>

#include <string>

#include "code_page_scope.h"
#include "printable.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

struct LengthCase {
  std::string text;
  int length;
};

// Code page 932 as its tables define it: lead bytes 0x81-0x9F and
// 0xE0-0xFC, trail bytes 0x40-0x7E and 0x80-0xFC.  Every character below is
// one the code page assigns, so the system's own answer under Wine must be
// the same as the stand-in's.
const LengthCase k932Cases[] = {
    {"a", 1},
    {"\x81\x40", 2},
    {"\x81\x7E", 2},
    {"\x81\x80", 2},
    {"\x88\x9F", 2},
    {"\x81\x5C", 2},
    {"\x95\x5C", 2},
    {"\x83\x7C", 2},
    {"\xE0\x40", 2},
    {"\xEA\xA4", 2},
    {"\x81\xFC", 2},
    // A lead byte before a byte that is no trail byte stands alone.
    {"\x81\x7F", 1},
    {"\x81\xFD", 1},
    {"\x81\x3F", 1},
    {"\x81/", 1},
    {"\x81:", 1},
    {"\x81\"", 1},
    {"\x81 ", 1},
    {"\x81\x01", 1},
    {"\x81\x1F", 1},
    {"\x81.", 1},
    {"\x81,", 1},
    {"\x81(", 1},
    {"\x81<", 1},
    {"\x81", 1},
    // Bytes that lead nothing.
    {"\x80\x40", 1},
    {"\xA0\x40", 1},
    {"\xA1\x40", 1},
    {"\xDF\x40", 1},
    {"\xFD\x40", 1},
    {"\\\x40", 1},
};

void expectLengths(const LengthCase* cases, size_t count, const char* where) {
  for (size_t i = 0; i < count; ++i) {
    const LengthCase& c = cases[i];
    EXPECT_EQ(characterLength(c.text.c_str()), c.length)
        << where << ": characterLength(" << printable(c.text) << ") gave " << characterLength(c.text.c_str())
        << ", expected " << c.length;
  }
}

TEST(CodePage, StandInReadsCodePage932) {
  CodePageScope scope(CodePage::doubleByteStandIn);
  expectLengths(k932Cases, sizeof k932Cases / sizeof k932Cases[0], "the stand-in");
  EXPECT_TRUE(isLeadByte(0x81));
  EXPECT_TRUE(isLeadByte(0xFC));
  EXPECT_FALSE(isLeadByte(0xA0));
  EXPECT_FALSE(isLeadByte('\\'));
}

#ifdef _WIN32
// Under Wine the tests run in code page 932: the system's answers are the
// stand-in's, and no byte the code page never puts behind a lead byte (the
// terminator, control characters, "/", ":" and the other marks below 0x40,
// DEL) is ever taken into a character, whatever precedes it.
TEST(CodePage, SystemReadsCodePage932) {
  ASSERT_EQ(GetACP(), 932u) << "the tests expect code page 932 (PELLAMOR_LOCALE=ja_JP.UTF-8)";
  CodePageScope scope(CodePage::system);
  expectLengths(k932Cases, sizeof k932Cases / sizeof k932Cases[0], "code page 932");
  for (int lead = 0x80; lead <= 0xFF; ++lead) {
    for (int trail = 0x01; trail <= 0xFF; ++trail) {
      const char text[3] = {static_cast<char>(lead), static_cast<char>(trail), '\0'};
      const bool isTrail = (trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFC);
      const bool isLeadOf932 = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
      if (!isTrail || !isLeadOf932) {
        EXPECT_EQ(characterLength(text), 1) << "bytes " << printable(text) << " taken for one character";
      }
    }
  }
}
#else
struct LocaleLengthCase {
  const char* locale;
  std::string text;
  int length;
};

// Natively the system's code page is the LC_CTYPE locale's encoding.
TEST(CodePage, SystemReadsTheProcessLocale) {
  const LocaleLengthCase cases[] = {
      {"C", "\x81\x40", 1},       {"C", "\xE5\xBC\xA0", 1},        {"C", "\xFF", 1},
      {"C.UTF-8", "\xC3\xA9", 2}, {"C.UTF-8", "\xE5\xBC\xA0z", 3}, {"C.UTF-8", "\xF0\x9F\x98\x80", 4},
      {"C.UTF-8", "\xE5\xBC", 1}, {"C.UTF-8", "\xE5/\xA0", 1},     {"C.UTF-8", "\xC0\xAF", 1},
      {"C.UTF-8", "\x81\x40", 1}, {"C.UTF-8", "\xBC\xA0", 1},
  };
  for (const LocaleLengthCase& c : cases) {
    CodePageScope scope(CodePage::system, c.locale);
    ASSERT_TRUE(scope.ok()) << "locale " << c.locale << " is not installed";
    EXPECT_EQ(characterLength(c.text.c_str()), c.length)
        << "in " << c.locale << ": characterLength(" << printable(c.text) << ") gave "
        << characterLength(c.text.c_str()) << ", expected " << c.length;
  }
  CodePageScope scope(CodePage::system, "C");
  ASSERT_TRUE(scope.ok());
  for (int b = 0; b <= 0xFF; ++b) EXPECT_FALSE(isLeadByte(static_cast<unsigned char>(b))) << "byte " << b;
}
#endif

}  // namespace
