#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "body_decode.h"
#include "heap_failure.h"
#include "printable.h"
#include "string_list.h"

namespace {

struct Decoded {
  bool ok;
  std::string bytes;
  unsigned problems;
};

Decoded take(bool ok, DecodedBytes& out) {
  Decoded result{ok, ok ? std::string(out.bytes, out.length) : std::string(), out.problems};
  if (ok) {
    EXPECT_EQ(out.bytes[out.length], '\0') << "no terminator behind the bytes";
  }
  std::free(out.bytes);
  return result;
}

Decoded decode(const std::string& body, const char* encoding) {
  DecodedBytes out;
  bool ok = decodeBody(body.data(), body.size(), encoding, &out);
  return take(ok, out);
}

// lines: each piece one node, stored as given (with or without CR LF).
Decoded decodeLines(const std::vector<std::string>& lines, const char* encoding, bool lastLineEndIsDelimiters) {
  StringList list;
  for (const std::string& line : lines) {
    EXPECT_NE(list.appendBytes(line.data(), static_cast<uint32_t>(line.size())), nullptr);
  }
  DecodedBytes out;
  bool ok = decodeBodyLines(list, encoding, lastLineEndIsDelimiters, &out);
  return take(ok, out);
}

struct BodyCase {
  const char* encoding;
  std::string body;
  std::string expected;
  unsigned problems;
};

void runTable(const std::vector<BodyCase>& cases) {
  for (const BodyCase& c : cases) {
    Decoded got = decode(c.body, c.encoding);
    std::string asked = std::string("decodeBody(") + printable(c.body) + ", " + printable(c.encoding) + ")";
    ASSERT_TRUE(got.ok) << asked;
    EXPECT_EQ(printable(got.bytes), printable(c.expected)) << asked;
    EXPECT_EQ(got.problems, c.problems) << asked;
  }
}

TEST(TransferEncodingOf, NamesInAnyCase) {
  struct NameCase {
    const char* value;
    TransferEncoding expected;
  };
  const NameCase cases[] = {
      {nullptr, TransferEncoding::asStored},
      {"", TransferEncoding::asStored},
      {" \r\n", TransferEncoding::asStored},
      {"7bit", TransferEncoding::asStored},
      {"8BIT\r\n", TransferEncoding::asStored},
      {"Binary", TransferEncoding::asStored},
      {"base64", TransferEncoding::base64},
      {"BASE64\r\n", TransferEncoding::base64},
      {" Base64 (sent by a robot)\r\n", TransferEncoding::base64},
      {"base64;", TransferEncoding::base64},
      {"Quoted-Printable", TransferEncoding::quotedPrintable},
      {"quoted-printable\r\n", TransferEncoding::quotedPrintable},
      {"x-uuencode", TransferEncoding::unknown},
      {"base-64", TransferEncoding::unknown},
      {"base64x", TransferEncoding::unknown},
      {"quoted-printable-and-far-too-long-a-name", TransferEncoding::unknown},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(static_cast<int>(transferEncodingOf(c.value)), static_cast<int>(c.expected))
        << "transferEncodingOf(" << printable(c.value) << ")";
  }
}

TEST(DecodeBody, Base64) {
  runTable({
      // The alphabet's groups of four, cut short by padding.
      {"base64", "", "", 0},
      {"base64", "Zg==", "f", 0},
      {"base64", "Zm8=", "fo", 0},
      {"base64", "Zm9v", "foo", 0},
      {"base64", "Zm9vYg==", "foob", 0},
      {"base64", "Zm9vYmE=", "fooba", 0},
      {"base64", "Zm9vYmFy", "foobar", 0},
      {"base64", "+/+/", "\xFB\xFF\xBF", 0},
      // Line ends, blanks and every byte outside the alphabet are stepped
      // over, inside a group too.
      {"base64", "Zm9v\r\nYmFy\r\n", "foobar", 0},
      {"base64", " Zm\t9v !Ym*Fy\r\n", "foobar", 0},
      {"base64", "Zm\r\n9vYg\r\n==\r\n", "foob", 0},
      {"base64", "=Zm9v", "foo", 0},
      {"base64", "Z=m9v", "foo", 0},
      // A body may hold NUL bytes.
      {"base64", "AAAA", std::string(3, '\0'), 0},
      {"base64", "YQBi", std::string("a\0b", 3), 0},
      // A broken tail: the whole bytes are kept, a lone sextet is lost.
      {"base64", "Zm9vYmE", "fooba", kDecodeBrokenTail},
      {"base64", "Zm9vYg", "foob", kDecodeBrokenTail},
      {"base64", "Zm9vY", "foo", kDecodeBrokenTail},
      {"base64", "Zg=", "f", kDecodeBrokenTail},
      {"base64", "Z", "", kDecodeBrokenTail},
      // Padding ends the data; what follows is reported, not decoded.
      {"base64", "Zg==Zm9v", "f", kDecodeAfterEnd},
      {"base64", "Zm8=\r\n\r\n", "fo", 0},
      {"base64", "Zm8==\r\n=", "fo", 0},
      {"base64", "Zg=\r\n=Zg", "f", kDecodeAfterEnd},
      // A letter after one "=" of two: the "=" was stray.
      {"base64", "Zg=9v", "f\x0Fo", 0},
  });
}

TEST(DecodeBody, QuotedPrintable) {
  runTable({
      {"quoted-printable", "", "", 0},
      {"quoted-printable", "plain text\r\n", "plain text\r\n", 0},
      // Escapes, either case, any byte.
      {"quoted-printable", "a=3Db=3db", "a=b=b", 0},
      {"quoted-printable", "caf=E9", "caf\xE9", 0},
      {"quoted-printable", "=00=FF", std::string("\0\xFF", 2), 0},
      // Soft line breaks join lines, with blanks after the "=" too.
      {"quoted-printable", "Now's the time =\r\nfor all folk to come=\r\n to the aid of their country.\r\n",
       "Now's the time for all folk to come to the aid of their country.\r\n", 0},
      {"quoted-printable", "a=  \t\r\nb", "ab", 0},
      {"quoted-printable", "a=\nb", "ab", 0},
      {"quoted-printable", "a=\rb", "ab", 0},
      // Blanks at the end of a line go; encoded or protected ones stay.
      {"quoted-printable", "a  \r\nb \t\r\n", "a\r\nb\r\n", 0},
      {"quoted-printable", "a =20\r\n", "a  \r\n", 0},
      {"quoted-printable", "a =\r\nb", "a b", 0},
      {"quoted-printable", "a \t", "a", 0},
      {"quoted-printable", "a b \n c", "a b\n c", 0},
      // Line ends are kept as written.
      {"quoted-printable", "a\nb\rc\r\n", "a\nb\rc\r\n", 0},
      // "=" at the end of the data (the last line) is a soft break.
      {"quoted-printable", "last line=", "last line", 0},
      {"quoted-printable", "last line= ", "last line", 0},
      // A bad escape is kept as written.
      {"quoted-printable", "=G1", "=G1", kDecodeBadEscape},
      {"quoted-printable", "1=2", "1=2", kDecodeBadEscape},
      {"quoted-printable", "=4\r\n", "=4\r\n", kDecodeBadEscape},
      {"quoted-printable", "a = b", "a = b", kDecodeBadEscape},
      {"quoted-printable", "==41", "=A", kDecodeBadEscape},
      {"quoted-printable", "=4=41", "=4A", kDecodeBadEscape},
      {"quoted-printable", "=4", "=4", kDecodeBadEscape},
      // 8-bit bytes and control characters as they stand.
      {"quoted-printable", "\xC3\xA9\t\x01", "\xC3\xA9\t\x01", 0},
  });
}

TEST(DecodeBody, AsStoredAndUnknown) {
  const std::string body = "=3D a  \r\nZm9v\r\n";
  runTable({
      {nullptr, body, body, 0},
      {"7bit", body, body, 0},
      {"8bit", body, body, 0},
      {"binary", body, body, 0},
      {"x-uuencode", body, body, kDecodeUnknownEncoding},
  });
}

// A body's stored lines give what their joined text gives, however the
// text is cut into nodes: every decoder keeps its place across them.
TEST(DecodeBodyLines, AnyCutGivesTheJoinedText) {
  const std::vector<std::pair<const char*, std::string>> bodies = {
      {"base64", "Zm9vYmFy\r\nYmF6\r\nZg==\r\n"},
      {"base64", "Zm9 vYmE\r\n"},
      {"quoted-printable", "a=3D b  \r\nsoft=\r\nbreak =\r\n=E9=\r\n=4 x\r\n"},
      {"quoted-printable", "a= \r\nb=4\r\n"},
      {"7bit", "one\r\ntwo\r\n"},
  };
  for (const auto& body : bodies) {
    const std::string& text = body.second;
    Decoded whole = decode(text, body.first);
    for (size_t i = 0; i <= text.size(); ++i) {
      for (size_t j = i; j <= text.size(); ++j) {
        Decoded got = decodeLines({text.substr(0, i), text.substr(i, j - i), text.substr(j)}, body.first, false);
        ASSERT_EQ(printable(got.bytes), printable(whole.bytes))
            << body.first << " " << printable(text) << " cut at " << i << " and " << j;
        ASSERT_EQ(got.problems, whole.problems)
            << body.first << " " << printable(text) << " cut at " << i << " and " << j;
      }
    }
  }
}

TEST(DecodeBodyLines, LastLineEndBelongsToTheDelimiter) {
  struct LinesCase {
    const char* encoding;
    std::vector<std::string> lines;
    bool lastLineEndIsDelimiters;
    std::string expected;
  };
  const LinesCase cases[] = {
      {"7bit", {"one\r\n", "two\r\n"}, false, "one\r\ntwo\r\n"},
      {"7bit", {"one\r\n", "two\r\n"}, true, "one\r\ntwo"},
      {"7bit", {"one\r\n", "\r\n"}, true, "one\r\n"},
      {"7bit", {}, true, ""},
      {"quoted-printable", {"caf=E9 \r\n"}, true, "caf\xE9"},
      {"quoted-printable", {"caf=E9 \r\n"}, false, "caf\xE9\r\n"},
      {"quoted-printable", {"soft=\r\n"}, true, "soft"},
      {"base64", {"Zm9v\r\n", "Zg==\r\n"}, true, "foof"},
      // A hand-built last node without a line end loses nothing.
      {"7bit", {"one\r\n", "two"}, true, "one\r\ntwo"},
  };
  for (const LinesCase& c : cases) {
    Decoded got = decodeLines(c.lines, c.encoding, c.lastLineEndIsDelimiters);
    std::string asked = std::string("decodeBodyLines(") + printable(c.lines) + ", " + c.encoding + ", " +
                        (c.lastLineEndIsDelimiters ? "true" : "false") + ")";
    ASSERT_TRUE(got.ok) << asked;
    EXPECT_EQ(printable(got.bytes), printable(c.expected)) << asked;
  }
}

// However many lines, the body is decoded into one block: one request of
// the heap, and one more to give back what the bound overshot.
TEST(DecodeBodyLines, OneBlockForAnyNumberOfLines) {
  StringList list;
  std::string expected;
  for (int i = 0; i < 20000; ++i) {
    ASSERT_NE(list.append("Zm9vYmFy\r\n"), nullptr);
    expected += "foobar";
  }
  for (const char* encoding : {"base64", "quoted-printable", "binary"}) {
    long before = heapRequestCount();
    DecodedBytes out;
    ASSERT_TRUE(decodeBodyLines(list, encoding, true, &out)) << encoding;
    EXPECT_LE(heapRequestCount() - before, 2) << encoding;
    if (std::string(encoding) == "base64") {
      EXPECT_EQ(out.length, expected.size());
      EXPECT_TRUE(std::string(out.bytes, out.length) == expected);
    } else {
      EXPECT_EQ(out.length, 20000u * 10 - 2) << encoding;
    }
    std::free(out.bytes);
  }
}

TEST(DecodeBody, OutOfMemory) {
  // The block cannot be had: nothing comes back.
  {
    HeapFailure failure(0);
    DecodedBytes out;
    out.bytes = reinterpret_cast<char*>(1);
    EXPECT_FALSE(decodeBody("Zm9v", 4, "base64", &out));
    EXPECT_EQ(out.bytes, nullptr);
  }
  // The block is had but cannot be cut to size: the result is whole all
  // the same.
  {
    HeapFailure failure(1);
    DecodedBytes out;
    ASSERT_TRUE(decodeBody("Zm9v\r\nYmFy\r\n", 12, "base64", &out));
    EXPECT_EQ(std::string(out.bytes, out.length), "foobar");
    std::free(out.bytes);
  }
}

}  // namespace
