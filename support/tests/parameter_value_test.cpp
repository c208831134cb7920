#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "parameter_value.h"
#include "printable.h"

namespace {

struct ValueCase {
  const char* value;
  bool extended;
  const char* fallback;
  std::string expected;
  unsigned problems;
};

TEST(DecodeParameterValue, Table) {
  const ValueCase cases[] = {
      // The extended form: charset, language, percent-encoded bytes.
      {"UTF-8''%E2%82%AC.txt", true, nullptr, "\xE2\x82\xAC.txt", 0},
      {"us-ascii'en-us'This%20is%20%2A%2A%2Afun%2A%2A%2A", true, nullptr, "This is ***fun***", 0},
      {"iso-8859-1'fr'caf%E9.pdf", true, nullptr, "caf\xC3\xA9.pdf", 0},
      {"utf-8''%e2%82%ac", true, nullptr, "\xE2\x82\xAC", 0},
      {"koi8-r''%F0%D2%C9%D7%C5%D4.doc", true, nullptr, "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.doc", 0},
      {"UTF-8''", true, nullptr, "", 0},
      // No charset: UTF-8 when it is, else the message's charset.
      {"''%E2%82%AC", true, "windows-1252", "\xE2\x82\xAC", 0},
      {"'en'caf%E9", true, "windows-1252", "caf\xC3\xA9", 0},
      {"''caf%E9", true, nullptr, "caf\xEF\xBF\xBD", kDecodeInvalidBytes},
      // An unknown charset, a bad escape, the apostrophes missing.
      {"x-klingon''caf%C3%A9", true, nullptr, "caf\xC3\xA9", kDecodeUnknownCharset},
      {"UTF-8''100%", true, nullptr, "100%", kDecodeBadEscape},
      {"UTF-8''%G1%4", true, nullptr, "%G1%4", kDecodeBadEscape},
      {"caf%C3%A9.txt", true, nullptr, "caf\xC3\xA9.txt", kDecodeMalformed},
      {"utf-8'caf%C3%A9", true, nullptr, "utf-8'caf\xC3\xA9", kDecodeMalformed},
      // A charset name longer than any is unknown, whatever it starts with.
      {"utf-8------------------------------------------------------------------''caf%C3%A9", true, nullptr,
       "caf\xC3\xA9", kDecodeUnknownCharset},
      // An apostrophe in the bytes is a byte like any other.
      {"utf-8''it's.txt", true, nullptr, "it's.txt", 0},
      // A plain value: encoded words, as many senders write them there.
      {"=?UTF-8?B?4oKsLnR4dA==?=", false, nullptr, "\xE2\x82\xAC.txt", 0},
      {"=?iso-8859-1?Q?caf=E9?= =?iso-8859-1?Q?.pdf?=", false, nullptr, "caf\xC3\xA9.pdf", 0},
      {"report %41.txt", false, nullptr, "report %41.txt", 0},
      {"\xCF\xF0\xE8.txt", false, "windows-1251", "\xD0\x9F\xD1\x80\xD0\xB8.txt", 0},
  };
  for (const ValueCase& c : cases) {
    DecodedBytes out;
    std::string asked = "decodeParameterValue(" + printable(c.value) + ", " + (c.extended ? "extended" : "plain") +
                        ", " + printable(c.fallback) + ")";
    ASSERT_TRUE(decodeParameterValue(c.value, c.extended, c.fallback, &out)) << asked;
    EXPECT_EQ(out.bytes[out.length], '\0') << asked;
    EXPECT_EQ(printable(std::string(out.bytes, out.length)), printable(c.expected)) << asked;
    EXPECT_EQ(out.problems, c.problems) << asked;
    std::free(out.bytes);
  }
}

// The bytes a parameter reader took out of an extended value (escapes and
// continuations undone), with the charset it named.
TEST(DecodeExtendedBytes, Table) {
  struct BytesCase {
    std::string bytes;
    const char* charset;
    const char* fallback;
    std::string expected;
    unsigned problems;
  };
  const BytesCase cases[] = {
      {"\xE2\x82\xAC.txt", "UTF-8", nullptr, "\xE2\x82\xAC.txt", 0},
      {"caf\xE9", "iso-8859-1", nullptr, "caf\xC3\xA9", 0},
      {std::string("a\0b", 3), "us-ascii", nullptr, std::string("a\0b", 3), 0},
      {"caf\xE9", "", "windows-1252", "caf\xC3\xA9", 0},
      {"caf\xE9", nullptr, nullptr, "caf\xEF\xBF\xBD", kDecodeInvalidBytes},
      {"caf\xC3\xA9", "", "windows-1252", "caf\xC3\xA9", 0},
      {"caf\xC3\xA9", "x-klingon", nullptr, "caf\xC3\xA9", kDecodeUnknownCharset},
      {"", "utf-8", nullptr, "", 0},
  };
  for (const BytesCase& c : cases) {
    DecodedBytes out;
    std::string asked =
        "decodeExtendedBytes(" + printable(c.bytes) + ", " + printable(c.charset) + ", " + printable(c.fallback) + ")";
    ASSERT_TRUE(decodeExtendedBytes(c.bytes.data(), c.bytes.size(), c.charset, c.fallback, &out)) << asked;
    EXPECT_EQ(printable(std::string(out.bytes, out.length)), printable(c.expected)) << asked;
    EXPECT_EQ(out.problems, c.problems) << asked;
    std::free(out.bytes);
  }
}

}  // namespace
