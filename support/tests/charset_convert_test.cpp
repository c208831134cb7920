/*
 * Checks the conversion of mail bytes to UTF-8 and the lookup of the charset names it goes by.
 * Table rows pass through convert, which calls convertToUtf8, copies text and problem flags into a
 * Converted and frees the buffer, so those tests own no memory. Good samples must match exactly
 * with no flag set, while damaged bytes and unknown names must give the expected flags along with
 * replacement characters. The out-of-memory test calls convertToUtf8 itself, because it has to see
 * the raw pointer.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "charset_convert.h"
#include "charset_names.h"
#include "heap_failure.h"
#include "printable.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

struct Converted {
  bool ok;
  std::string text;
  unsigned problems;
};

// Takes ownership of the buffer the conversion leaves in out and releases it with std::free
// whichever way the call ends. When the call fails the text is empty, so a caller must look at ok
// before it takes an empty text for a result.
Converted convert(const char* charset, const std::string& bytes) {
  DecodedBytes out;
  bool ok = convertToUtf8(charset, bytes.data(), bytes.size(), &out);
  // The copy goes by out.length and not by the terminator, so text with a NUL inside stays whole:
  // "a\0b" comes back as three characters.
  Converted result{ok, ok ? std::string(out.bytes, out.length) : std::string(), out.problems};
  if (ok) {
    EXPECT_EQ(out.bytes[out.length], '\0') << "no terminator behind the text";
  }
  std::free(out.bytes);
  return result;
}

// One row of the table below. Its literals are split wherever a hex escape would run into a
// character that is itself a hex digit: "\x9F" "e" is two characters, while "\x9Fe" is a single
// escape too large for a char.
struct Sample {
  const char* charset;
  const char* bytes;
  // Stated in each row because UTF-16 bytes hold zeros that would end a C string: "\x00G\x20\xAC"
  // is 4 bytes, yet strlen gives 0. The count must match the literal, or bytes are dropped or read
  // past its end.
  size_t length;
  const char* utf8;
};

// Text in each charset mail names, and what it reads as.  The same table
// runs natively (iconv) and in the Windows build (the Windows converter):
// both must read every sample alike.
const Sample kSamples[] = {
    {"utf-8",
     "Gr\xC3\xBC\xC3\x9F"
     "e, \xE2\x82\xAC \xF0\x9D\x84\x9E",
     17,
     "Gr\xC3\xBC\xC3\x9F"
     "e, \xE2\x82\xAC \xF0\x9D\x84\x9E"},
    {"us-ascii", "plain text", 10, "plain text"},
    {"iso-8859-1", "caf\xE9 d\xE9j\xE0 vu \xF1 \xFF", 16, "caf\xC3\xA9 d\xC3\xA9j\xC3\xA0 vu \xC3\xB1 \xC3\xBF"},
    {"iso-8859-2",
     "\xA3\xF3"
     "d\xBC, \xAElu\xBBou\xE8k\xFD k\xF9\xF2",
     19,
     "\xC5\x81\xC3\xB3"
     "d\xC5\xBA, \xC5\xBDlu\xC5\xA5ou\xC4\x8Dk\xC3\xBD k\xC5\xAF\xC5\x88"},
    {"iso-8859-3", "\xA1 \xF8 \xFE \xBF", 7, "\xC4\xA6 \xC4\x9D \xC5\x9D \xC5\xBC"},
    {"iso-8859-4", "\xC0 \xA2 \xA3 \xF9", 7, "\xC4\x80 \xC4\xB8 \xC5\x96 \xC5\xB3"},
    {"iso-8859-5", "\xBF\xE0\xD8\xD2\xD5\xE2, \xDC\xD8\xE0", 11,
     "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\xBC\xD0\xB8\xD1\x80"},
    {"iso-8859-6", "\xE5\xD1\xCD\xC8\xC7", 5, "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7"},
    {"iso-8859-7", "\xCA\xE1\xEB\xE7\xEC\xDD\xF1\xE1", 8,
     "\xCE\x9A\xCE\xB1\xCE\xBB\xCE\xB7\xCE\xBC\xCE\xAD\xCF\x81\xCE\xB1"},
    {"iso-8859-8", "\xF9\xEC\xE5\xED", 4, "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"},
    {"iso-8859-9", "\xD0 \xFD \xDE \xE7", 7, "\xC4\x9E \xC4\xB1 \xC5\x9E \xC3\xA7"},
    {"iso-8859-10", "\xAF \xBB \xFF \xF0", 7, "\xC5\x8A \xC5\xA7 \xC4\xB8 \xC3\xB0"},
    {"iso-8859-11", "\xCA\xC7\xD1\xCA\xB4\xD5", 6,
     "\xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1\xE0\xB8\xAA\xE0\xB8\x94\xE0\xB8\xB5"},
    {"iso-8859-13", "\xC0 \xE7 \xF8 \xA5x\xA1", 9, "\xC4\x84 \xC4\x93 \xC5\xB3 \xE2\x80\x9Ex\xE2\x80\x9D"},
    {"iso-8859-14", "\xA1 \xB8 \xFE \xBB", 7, "\xE1\xB8\x82 \xE1\xBA\x81 \xC5\xB7 \xE1\xB9\xA0"},
    {"iso-8859-15", "\xA4 \xBD \xA6 \xBE", 7, "\xE2\x82\xAC \xC5\x93 \xC5\xA0 \xC5\xB8"},
    {"iso-8859-16", "\xAA \xFE \xA4 \xC3", 7, "\xC8\x98 \xC8\x9B \xE2\x82\xAC \xC4\x82"},
    {"windows-1250",
     "\xA3\xF3"
     "d\x9F \x84"
     "cytat\x94 \x96 \x9C",
     16,
     "\xC5\x81\xC3\xB3"
     "d\xC5\xBA \xE2\x80\x9E"
     "cytat\xE2\x80\x9D \xE2\x80\x93 \xC5\x9B"},
    {"windows-1251", "\xCF\xF0\xE8\xE2\xE5\xF2 \x97 \xAB\xEC\xE8\xF0\xBB \xB9", 16,
     "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xE2\x80\x94 \xC2\xAB\xD0\xBC\xD0\xB8\xD1\x80\xC2\xBB "
     "\xE2\x84\x96"},
    {"windows-1252", "\x93quoted\x94 \x96 \x80 \x85", 14,
     "\xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x80\x93 \xE2\x82\xAC \xE2\x80\xA6"},
    {"windows-1253", "\xCA\xE1\xEB\xE7\xEC\xDD\xF1\xE1 \x80", 10,
     "\xCE\x9A\xCE\xB1\xCE\xBB\xCE\xB7\xCE\xBC\xCE\xAD\xCF\x81\xCE\xB1 \xE2\x82\xAC"},
    {"windows-1254", "\xDDstanbul \xF0 \xFE \x80", 14, "\xC4\xB0stanbul \xC4\x9F \xC5\x9F \xE2\x82\xAC"},
    {"windows-1255", "\xF9\xEC\xE5\xED \x80", 6, "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xE2\x82\xAC"},
    {"windows-1256", "\xE3\xD1\xCD\xC8\xC7 \x80", 7, "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 \xE2\x82\xAC"},
    {"windows-1257", "\xC0 \xE7 \xF8 \x80", 7, "\xC4\x84 \xC4\x93 \xC5\xB3 \xE2\x82\xAC"},
    {"windows-1258", "Vi\xEAt \xF0 \xF5 \x80", 10, "Vi\xC3\xAAt \xC4\x91 \xC6\xA1 \xE2\x82\xAC"},
    {"koi8-r", "\xF0\xD2\xC9\xD7\xC5\xD4, \xCD\xC9\xD2", 11,
     "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\xBC\xD0\xB8\xD1\x80"},
    {"koi8-u", "\xF0\xD2\xC9\xD7\xA6\xD4, \xAD\xC1\xCE\xCF\xCB", 13,
     "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD1\x96\xD1\x82, \xD2\x91\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xBA"},
    {"iso-2022-jp",
     "\x1B$BF|K\x5C"
     "8l$N%F%-%9%H\x1B(B abc",
     26, "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x83\x86\xE3\x82\xAD\xE3\x82\xB9\xE3\x83\x88 abc"},
    {"shift_jis",
     "\x93\xFA\x96{\x8C\xEA\x82\xCC\x83"
     "e\x83L\x83X\x83g abc",
     20, "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x83\x86\xE3\x82\xAD\xE3\x82\xB9\xE3\x83\x88 abc"},
    {"euc-jp", "\xC6\xFC\xCB\xDC\xB8\xEC\xA4\xCE\xA5\xC6\xA5\xAD\xA5\xB9\xA5\xC8 abc", 20,
     "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x83\x86\xE3\x82\xAD\xE3\x82\xB9\xE3\x83\x88 abc"},
    {"gb2312", "\xD6\xD0\xCE\xC4\xCE\xC4\xB1\xBE", 8, "\xE4\xB8\xAD\xE6\x96\x87\xE6\x96\x87\xE6\x9C\xAC"},
    {"gbk",
     "\xD6\xD0\xCE\xC4\xCE\xC4\xB1\xBE \xE9"
     "F",
     11, "\xE4\xB8\xAD\xE6\x96\x87\xE6\x96\x87\xE6\x9C\xAC \xE9\x95\x95"},
    {"gb18030",
     "\xD6\xD0\xCE\xC4\xCE\xC4\xB1\xBE \xE9"
     "F",
     11, "\xE4\xB8\xAD\xE6\x96\x87\xE6\x96\x87\xE6\x9C\xAC \xE9\x95\x95"},
    {"big5",
     "\xA4\xA4\xA4\xE5\xA4\xE5\xA5\xBB \xC1"
     "c\xC5\xE9",
     13, "\xE4\xB8\xAD\xE6\x96\x87\xE6\x96\x87\xE6\x9C\xAC \xE7\xB9\x81\xE9\xAB\x94"},
    {"euc-kr", "\xC7\xD1\xB1\xB9\xBE\xEE \xC5\xD8\xBD\xBA\xC6\xAE", 13,
     "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4 \xED\x85\x8D\xEC\x8A\xA4\xED\x8A\xB8"},
    {"utf-16le",
     "G\x00r\x00\xFC\x00\xDF\x00"
     "e\x00 \x00\xAC  \x00"
     "4\xD8\x1E\xDD",
     20,
     "Gr\xC3\xBC\xC3\x9F"
     "e \xE2\x82\xAC \xF0\x9D\x84\x9E"},
    {"utf-16be",
     "\x00G\x00r\x00\xFC\x00\xDF\x00"
     "e\x00  \xAC\x00 \xD8"
     "4\xDD\x1E",
     20,
     "Gr\xC3\xBC\xC3\x9F"
     "e \xE2\x82\xAC \xF0\x9D\x84\x9E"},
    {"utf-7", "Gr+APwA3w-e +IKw +AH4AKw-", 25,
     "Gr\xC3\xBC\xC3\x9F"
     "e \xE2\x82\xAC ~+"},
    {"koi8-r", "\xB3\xA3", 2, "\xD0\x81\xD1\x91"},
    // Half-width katakana shifted into, as Japanese senders write them.
    {"iso-2022-jp", "\x1B(I1\x1B(B!", 8, "\xEF\xBD\xB1!"},
    // UTF-16 without an order of its own: the byte order mark gives it,
    // big-endian without one.
    {"utf-16", "\xFF\xFEG\x00\xAC\x20", 6, "G\xE2\x82\xAC"},
    {"utf-16", "\xFE\xFF\x00G\x20\xAC", 6, "G\xE2\x82\xAC"},
    {"utf-16", "\x00G\x20\xAC", 4, "G\xE2\x82\xAC"},
};

#ifdef _WIN32
// lacksCodePage: true when this system has no converter for the sample's
// code page (Wine lacks some ISO 8859 parts and the stateful Japanese one).
bool lacksCodePage(const char* charset) {
  // A name without an entry gives false, and so do the two UTF-16 code pages, which are never put
  // to IsValidCodePage. Their samples are then checked in full, without the allowance for a
  // missing converter.
  const Charset* entry = findCharset(charset);
  return entry && entry->codePage != kCodePageUtf16Le && entry->codePage != kCodePageUtf16Be &&
         !IsValidCodePage(entry->codePage);
}
#endif

// ASSERT_TRUE on ok ends the test at the first row that cannot be converted, while a wrong text or
// flag is only recorded and the loop goes on to the next charset.
TEST(ConvertToUtf8, SamplesOfEveryCharset) {
  for (const Sample& sample : kSamples) {
    std::string bytes(sample.bytes, sample.length);
    Converted got = convert(sample.charset, bytes);
    std::string asked = std::string("convertToUtf8(") + sample.charset + ", " + printable(bytes) + ")";
    ASSERT_TRUE(got.ok) << asked;
#ifdef _WIN32
    if (lacksCodePage(sample.charset)) {
      // The system cannot read it: the caller is told, and the bytes come
      // through as UTF-8 where valid, U+FFFD where not, never garbled.
      EXPECT_TRUE(got.problems & kDecodeUnknownCharset) << asked << ": the missing converter is not reported";
      // The note leaves a trace of a row whose text was not compared. The exact checks after the
      // #endif have to be skipped, since the flag just expected would fail the one for zero
      // problems.
      std::printf("note: this system has no converter for %s\n", sample.charset);
      continue;
    }
#endif
    EXPECT_EQ(printable(got.text), printable(sample.utf8)) << asked;
    EXPECT_EQ(got.problems, 0u) << asked;
  }
}

// Names as senders write them: any case, "_" or nothing for "-", an "x-"
// in front, aliases of the same charset.
TEST(FindCharset, NamesAndAliases) {
  struct NameCase {
    const char* name;
    const char* sameAs;  // null: no entry
  };
  // A row that names the same spelling twice, such as koi8-u, proves only that the entry exists.
  // Quotes and blanks around a name must not hinder the lookup, and a name with no entry must give
  // null instead of the nearest match: "iso-8859-12" finds nothing although its neighbours do.
  const NameCase cases[] = {
      {"UTF-8", "utf-8"},
      {"utf8", "utf-8"},
      {"ISO_8859-1", "iso-8859-1"},
      {"ISO8859-1", "iso-8859-1"},
      {"latin1", "iso-8859-1"},
      {"Latin-2", "iso-8859-2"},
      {"iso-8859-15", "latin9"},
      {"CP1251", "windows-1251"},
      {"x-sjis", "shift_jis"},
      {"Shift-JIS", "shift_jis"},
      {"MS932", "shift_jis"},
      {"ks_c_5601-1987", "euc-kr"},
      {"GB2312", "gbk"},
      {"KOI8-R", "koi8-r"},
      {"koi8-u", "koi8-u"},
      {"US-ASCII", "ascii"},
      {"ANSI_X3.4-1968", "ascii"},
      {"\"utf-8\"", "utf-8"},
      {" utf-8 ", "utf-8"},
      {"UTF-16LE", "utf-16le"},
      {"x-unknown", nullptr},
      {"klingon", nullptr},
      {"", nullptr},
      {"---", nullptr},
      {"iso-8859-12", nullptr},
      {"utf-8-and-a-name-far-longer-than-any-in-the-table", nullptr},
  };
  for (const NameCase& c : cases) {
    // Entries are compared by address, so two names count as aliases only when both lead to the
    // same Charset object. Two separate entries with equal contents would fail.
    const Charset* got = findCharset(c.name);
    const Charset* expected = c.sameAs ? findCharset(c.sameAs) : nullptr;
    if (c.sameAs) {
      // Keeps a row from passing for the wrong reason: if neither "iso-8859-15" nor "latin9" had
      // an entry, both lookups would give null and compare equal.
      ASSERT_NE(expected, nullptr) << c.sameAs;
    }
    EXPECT_EQ(got, expected) << "findCharset(" << printable(c.name) << ") got " << (got ? got->names : "null")
                             << ", expected " << (expected ? expected->names : "null");
  }
  EXPECT_EQ(findCharset(nullptr), nullptr);
}

// Follows aliases through the whole conversion. The byte 0xE9 at the end is not valid UTF-8, so a
// name that was not recognised would show as U+FFFD and a problem flag, while ISO 8859-1 reads it
// as U+00E9, which is C3 A9 in UTF-8.
TEST(ConvertToUtf8, NamesTheSameCharsetAlike) {
  const std::string latin = "caf\xE9";
  for (const char* name : {"ISO-8859-1", "iso_8859-1", "LATIN1", "l1", "ISO8859-1"}) {
    Converted got = convert(name, latin);
    EXPECT_EQ(printable(got.text), printable("caf\xC3\xA9")) << name;
    EXPECT_EQ(got.problems, 0u) << name;
  }
}

// Bytes that are no text in their charset, and charsets nobody knows.
TEST(ConvertToUtf8, BadBytesAndUnknownCharsets) {
  // The bytes and the expected text are std::string so that rows can hold NULs; the charset stays
  // a plain pointer because one row passes null. The flags are compared for equality, so an extra
  // flag fails a row just as a missing one does.
  struct BadCase {
    const char* charset;
    std::string bytes;
    std::string expected;
    unsigned problems;
  };
  // Replacement goes byte by byte, not sequence by sequence: the cut "\xE2\x82" gives two U+FFFD,
  // and "\xF4\x90\x80\x80", which would be U+110000 and so beyond the last code point, gives four.
  // In UTF-16 the unit counts instead: the bytes 00 D8 are the lone surrogate D800 and give one
  // U+FFFD, then 47 00 is read as "G".
  const BadCase cases[] = {
      // Each byte that is not UTF-8 is one U+FFFD: a cut sequence, a stray
      // continuation byte, an overlong form, a surrogate, a byte never used.
      {"utf-8", "a\xC3(b", "a\xEF\xBF\xBD(b", kDecodeInvalidBytes},
      {"utf-8", "\xE2\x82", "\xEF\xBF\xBD\xEF\xBF\xBD", kDecodeInvalidBytes},
      {"utf-8", "\x80x", "\xEF\xBF\xBDx", kDecodeInvalidBytes},
      {"utf-8", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD", kDecodeInvalidBytes},
      {"utf-8", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", kDecodeInvalidBytes},
      {"utf-8", "\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", kDecodeInvalidBytes},
      {"utf-8", "\xFF", "\xEF\xBF\xBD", kDecodeInvalidBytes},
      {"utf-8", std::string("a\0b", 3), std::string("a\0b", 3), 0},
      // US-ASCII that holds UTF-8 is read as the UTF-8 it is; other 8-bit
      // bytes are no text.
      {"us-ascii", "caf\xC3\xA9", "caf\xC3\xA9", 0},
      {"us-ascii", "caf\xE9", "caf\xEF\xBF\xBD", kDecodeInvalidBytes},
      // Unknown: UTF-8 where valid, U+FFFD where not, and said so.
      {"x-klingon", "caf\xC3\xA9", "caf\xC3\xA9", kDecodeUnknownCharset},
      {"x-klingon", "caf\xE9", "caf\xEF\xBF\xBD", kDecodeUnknownCharset | kDecodeInvalidBytes},
      // No name at all says nothing about the bytes, so nothing is unknown.
      {nullptr, "caf\xC3\xA9", "caf\xC3\xA9", 0},
      {"", "caf\xE9", "caf\xEF\xBF\xBD", kDecodeInvalidBytes},
      // UTF-16 with an odd last byte, and a lone surrogate.
      {"utf-16be", std::string("\x00G\x00", 3), "G\xEF\xBF\xBD", kDecodeInvalidBytes},
      {"utf-16le", std::string("\x00\xD8G\x00", 4), "\xEF\xBF\xBDG", kDecodeInvalidBytes},
      {"utf-16", "", "", 0},
      {"windows-1251", "", "", 0},
  };
  for (const BadCase& c : cases) {
    Converted got = convert(c.charset, c.bytes);
    // The charset goes through printable here because it may be null, and adding a null pointer to
    // a std::string is undefined.
    std::string asked = std::string("convertToUtf8(") + printable(c.charset) + ", " + printable(c.bytes) + ")";
    ASSERT_TRUE(got.ok) << asked;
    EXPECT_EQ(printable(got.text), printable(c.expected)) << asked;
    EXPECT_EQ(got.problems, c.problems) << asked;
  }
}

// A multibyte charset cut in the middle of a character: what came before
// is whole, the rest is reported, and the text stays UTF-8.
TEST(ConvertToUtf8, CutMultibyteText) {
  // Each row is one whole two-byte character followed by the lead byte of another. In the first,
  // 93 FA is U+65E5, or E6 97 A5 in UTF-8, and 96 is left without its trail byte.
  struct CutCase {
    const char* charset;
    std::string bytes;
    const char* prefix;
  };
  const CutCase cases[] = {
      {"shift_jis", "\x93\xFA\x96", "\xE6\x97\xA5"},
      {"euc-kr", "\xC7\xD1\xB1", "\xED\x95\x9C"},
      {"big5", "\xA4\xA4\xA4", "\xE4\xB8\xAD"},
      {"gbk", "\xD6\xD0\xCE", "\xE4\xB8\xAD"},
  };
  for (const CutCase& c : cases) {
    Converted got = convert(c.charset, c.bytes);
    std::string asked = std::string("convertToUtf8(") + c.charset + ", " + printable(c.bytes) + ")";
    ASSERT_TRUE(got.ok) << asked;
    // Only the start of the text is compared, so the test does not fix what stands for the cut
    // byte. A text shorter than the prefix compares unequal and fails, without reading out of
    // range.
    EXPECT_EQ(got.text.compare(0, std::string(c.prefix).size(), c.prefix), 0)
        << asked << " got " << printable(got.text);
    EXPECT_TRUE(got.problems & kDecodeInvalidBytes) << asked << " got " << printable(got.text);
  }
}

TEST(ConvertToUtf8, OutOfMemoryGivesNothing) {
  for (const char* charset : {"utf-8", "windows-1251", "x-klingon"}) {
    HeapFailure failure(0);
    DecodedBytes out;
    // A non-null marker that is never dereferenced. It makes the null check below meaningful: a
    // failing call that left out.bytes alone would otherwise pass whenever the field happened to
    // start as null.
    out.bytes = reinterpret_cast<char*>(1);
    // Called without the convert helper, which would hand the marker to std::free if it were still
    // there and would hide the pointer from the test.
    EXPECT_FALSE(convertToUtf8(charset, "\xCF\xF0\xE8", 3, &out)) << charset;
    EXPECT_EQ(out.bytes, nullptr) << charset;
  }
}

}  // namespace
