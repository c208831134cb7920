#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "header_decode.h"
#include "heap_failure.h"
#include "printable.h"

namespace {

struct HeaderCase {
  const char* value;
  const char* fallback;
  std::string expected;
  unsigned problems;
};

void runTable(const HeaderCase* cases, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const HeaderCase& c = cases[i];
    DecodedBytes out;
    std::string asked = "decodeHeaderText(" + printable(c.value) + ", " + printable(c.fallback) + ")";
    ASSERT_TRUE(decodeHeaderText(c.value, c.fallback, &out)) << asked;
    EXPECT_EQ(out.bytes[out.length], '\0') << asked;
    EXPECT_EQ(printable(std::string(out.bytes, out.length)), printable(c.expected)) << asked;
    EXPECT_EQ(out.problems, c.problems) << asked;
    std::free(out.bytes);
  }
}

// The examples of the encoded-word standard, each as its header's value.
TEST(DecodeHeaderText, StandardExamples) {
  const HeaderCase cases[] = {
      {"=?US-ASCII?Q?Keith_Moore?= <moore@cs.utk.edu>", nullptr, "Keith Moore <moore@cs.utk.edu>", 0},
      {"=?ISO-8859-1?Q?Keld_J=F8rn_Simonsen?= <keld@dkuug.dk>", nullptr, "Keld J\xC3\xB8rn Simonsen <keld@dkuug.dk>",
       0},
      {"=?ISO-8859-1?Q?Andr=E9?= Pirard <PIRARD@vm1.ulg.ac.be>", nullptr, "Andr\xC3\xA9 Pirard <PIRARD@vm1.ulg.ac.be>",
       0},
      {"=?ISO-8859-1?B?SWYgeW91IGNhbiByZWFkIHRoaXMgeW8=?=\r\n    "
       "=?ISO-8859-2?B?dSB1bmRlcnN0YW5kIHRoZSBleGFtcGxlLg==?=\r\n",
       nullptr, "If you can read this you understand the example.", 0},
      {"=?ISO-8859-1?Q?Olle_J=E4rnefors?= <ojarnef@admin.kth.se>", nullptr,
       "Olle J\xC3\xA4rnefors <ojarnef@admin.kth.se>", 0},
      {"ietf-822@dimacs.rutgers.edu, ojarnef@admin.kth.se", nullptr,
       "ietf-822@dimacs.rutgers.edu, ojarnef@admin.kth.se", 0},
      {"Time for ISO 10646?", nullptr, "Time for ISO 10646?", 0},
      {"=?ISO-8859-1?Q?Patrik_F=E4ltstr=F6m?= <paf@nada.kth.se>", nullptr,
       "Patrik F\xC3\xA4ltstr\xC3\xB6m <paf@nada.kth.se>", 0},
      {"Nathaniel Borenstein <nsb@thumper.bellcore.com>\r\n    (=?iso-8859-8?b?7eXs+SDv4SDp7Oj08A==?=)", nullptr,
       "Nathaniel Borenstein <nsb@thumper.bellcore.com>    (\xD7\x9D\xD7\x95\xD7\x9C\xD7\xA9 \xD7\x9F\xD7\x91 "
       "\xD7\x99\xD7\x9C\xD7\x98\xD7\xA4\xD7\xA0)",
       0},
      // The blanks between encoded words, and only those, are no text.
      {"(=?ISO-8859-1?Q?a?=)", nullptr, "(a)", 0},
      {"(=?ISO-8859-1?Q?a?= b)", nullptr, "(a b)", 0},
      {"(=?ISO-8859-1?Q?a?= =?ISO-8859-1?Q?b?=)", nullptr, "(ab)", 0},
      {"(=?ISO-8859-1?Q?a?=  =?ISO-8859-1?Q?b?=)", nullptr, "(ab)", 0},
      {"(=?ISO-8859-1?Q?a?=\r\n    =?ISO-8859-1?Q?b?=)", nullptr, "(ab)", 0},
      {"(=?ISO-8859-1?Q?a_b?=)", nullptr, "(a b)", 0},
      {"(=?ISO-8859-1?Q?a?= =?ISO-8859-2?Q?_b?=)", nullptr, "(a b)", 0},
      // A language after the charset.
      {"=?US-ASCII*EN?Q?Keith_Moore?=", nullptr, "Keith Moore", 0},
  };
  runTable(cases, sizeof cases / sizeof cases[0]);
}

TEST(DecodeHeaderText, WordsAsSendersWriteThem) {
  const HeaderCase cases[] = {
      // Letters of either case; a word against other text.
      {"=?utf-8?b?4oKs?= and =?UTF-8?Q?=e2=82=ac?=", nullptr, "\xE2\x82\xAC and \xE2\x82\xAC", 0},
      {"Re:=?utf-8?q?caf=C3=A9?=", nullptr, "Re:caf\xC3\xA9", 0},
      {"\"=?utf-8?q?Jos=C3=A9?=\" <jose@example.org>", nullptr, "\"Jos\xC3\xA9\" <jose@example.org>", 0},
      // A character split between two words comes out whole.
      {"=?utf-8?b?4oI=?= =?utf-8?b?rA==?=", nullptr, "\xE2\x82\xAC", 0},
      {"=?UTF-8?Q?=E2=82?=\r\n =?utf-8?q?=AC?=", nullptr, "\xE2\x82\xAC", 0},
      // Missing padding is forgiven; an empty word gives nothing.
      {"=?utf-8?b?Zm9vYg?=", nullptr, "foob", 0},
      {"a =?utf-8?q?"
       "?= b",
       nullptr, "a  b", 0},
      // Charsets through the system's converter.
      {"=?koi8-r?b?8NLJ18XU?=", nullptr, "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", 0},
      {"=?windows-1251?q?=CF=F0=E8=E2=E5=F2?=", nullptr, "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", 0},
      // Bytes a word spells out stay, a NUL among them.
      {"=?utf-8?q?a=00b?=", nullptr, std::string("a\0b", 3), 0},
  };
  runTable(cases, sizeof cases / sizeof cases[0]);
}

TEST(DecodeHeaderText, BadWordsAndUnknownCharsets) {
  const HeaderCase cases[] = {
      // A word that cannot be decoded stays as written, and so do the
      // blanks beside it.
      {"=?utf-8?q?bad=G1?=", nullptr, "=?utf-8?q?bad=G1?=", kDecodeMalformed},
      {"=?utf-8?q?cut=4?=", nullptr, "=?utf-8?q?cut=4?=", kDecodeMalformed},
      {"=?utf-8?b?Zm9v!?=", nullptr, "=?utf-8?b?Zm9v!?=", kDecodeMalformed},
      {"=?utf-8?b?Zm9vY?=", nullptr, "=?utf-8?b?Zm9vY?=", kDecodeMalformed},
      {"=?utf-8?b?Zg==Zg==?=", nullptr, "=?utf-8?b?Zg==Zg==?=", kDecodeMalformed},
      {"=?utf-8?q?a?= =?utf-8?q?=G?= =?utf-8?q?b?=", nullptr, "a =?utf-8?q?=G?= b", kDecodeMalformed},
      // What is no encoded word at all is text, and not reported.
      {"=?utf-8?x?abc?=", nullptr, "=?utf-8?x?abc?=", 0},
      {"=?utf-8?q?two words?=", nullptr, "=?utf-8?q?two words?=", 0},
      {"=??q?abc?=", nullptr, "=??q?abc?=", 0},
      {"=?utf-8?q?open", nullptr, "=?utf-8?q?open", 0},
      {"1 + 1 =? 2", nullptr, "1 + 1 =? 2", 0},
      {"=?=?utf-8?q?x?=", nullptr, "=?x", 0},
      // An unknown charset: decoded, UTF-8 where valid, and reported.
      {"=?x-klingon?q?caf=C3=A9?=", nullptr, "caf\xC3\xA9", kDecodeUnknownCharset},
      {"=?x-klingon?q?caf=E9?=", nullptr, "caf\xEF\xBF\xBD", kDecodeUnknownCharset | kDecodeInvalidBytes},
      // Words in other charsets are not joined with it.
      {"=?x-klingon?q?=C3?= =?utf-8?q?=A9?=", nullptr, "\xEF\xBF\xBD\xEF\xBF\xBD",
       kDecodeUnknownCharset | kDecodeInvalidBytes},
      // Invalid bytes inside a known charset's word.
      {"=?utf-8?q?caf=E9?=", nullptr, "caf\xEF\xBF\xBD", kDecodeInvalidBytes},
  };
  runTable(cases, sizeof cases / sizeof cases[0]);
}

TEST(DecodeHeaderText, FoldsAndEightBitText) {
  const HeaderCase cases[] = {
      // Line ends go, the blanks of a fold stay, and so do the ends' blanks.
      {"  a long\r\n subject\r\n\tline \r\n", nullptr, "a long subject\tline", 0},
      {"a\r\n\r\n b", nullptr, "a b", 0},
      {"", nullptr, "", 0},
      {" \r\n ", nullptr, "", 0},
      // 8-bit text: UTF-8 when it is, else the message's charset.
      {"caf\xC3\xA9", "windows-1251", "caf\xC3\xA9", 0},
      {"\xCF\xF0\xE8\xE2\xE5\xF2", "windows-1251", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", 0},
      {"\xCF\xF0\xE8 =?utf-8?q?=E2=82=AC?=", "windows-1251", "\xD0\x9F\xD1\x80\xD0\xB8 \xE2\x82\xAC", 0},
      {"caf\xE9", nullptr, "caf\xEF\xBF\xBD", kDecodeInvalidBytes},
      {"caf\xE9", "x-klingon", "caf\xEF\xBF\xBD", kDecodeUnknownCharset | kDecodeInvalidBytes},
  };
  runTable(cases, sizeof cases / sizeof cases[0]);
}

TEST(DecodeHeaderText, OutOfMemoryGivesNothing) {
  for (long succeeding = 0; succeeding < 4; ++succeeding) {
    HeapFailure failure(succeeding);
    DecodedBytes out;
    if (decodeHeaderText("=?utf-8?q?a?= =?windows-1251?q?=CF?= caf\xC3\xA9", nullptr, &out)) {
      // Every request it made went through: the text is whole.
      EXPECT_EQ(failure.refused(), 0) << succeeding;
      EXPECT_EQ(std::string(out.bytes, out.length), "a\xD0\x9F caf\xC3\xA9") << succeeding;
      std::free(out.bytes);
    } else {
      EXPECT_EQ(out.bytes, nullptr) << succeeding;
    }
  }
}

}  // namespace
