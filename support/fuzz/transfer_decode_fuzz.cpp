// Bodies by transfer encoding: arbitrary bytes decoded as base64,
// quoted-printable and as stored, flat and cut into stored lines, and the
// decoders' inverse: bytes encoded here and decoded give the bytes back.
// Promises: nothing read or written outside the caller's bytes and the
// result's block; the result terminated and never longer than the most
// its input can give; the lines give what the flat text gives, however it
// is cut; decode(encode(x)) is x, reported clean.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "body_decode.h"
#include "decode_checks.h"
#include "string_list.h"

namespace {

using decodecheck::ExactBlock;
using fuzzcheck::fail;

const char* const kEncodings[] = {"base64", "quoted-printable", "7bit", "x-unknown"};

std::string decodeFlat(const std::string& body, const char* encoding, unsigned* problems) {
  ExactBlock block(body, false);
  DecodedBytes out;
  bool ok = decodeBody(block.data(), body.size(), encoding, &out);
  *problems = out.problems;
  return decodecheck::take(ok, out, std::string(encoding) + ": " + body);
}

// decodeCut: the body stored as nodes cut at the given places.
std::string decodeCut(const std::string& body, const std::vector<size_t>& cuts, const char* encoding, bool lastLineEnd,
                      unsigned* problems) {
  StringList list;
  size_t from = 0;
  for (size_t i = 0; i <= cuts.size(); ++i) {
    size_t to = i < cuts.size() ? cuts[i] : body.size();
    if (to < from) to = from;
    // Stored lines hold no NUL: such pieces are left out of both sides.
    if (!list.appendBytes(body.data() + from, static_cast<uint32_t>(to - from))) fail("out of memory", body, "", "");
    from = to;
  }
  DecodedBytes out;
  bool ok = decodeBodyLines(list, encoding, lastLineEnd, &out);
  *problems = out.problems;
  return decodecheck::take(ok, out, std::string(encoding) + ": " + body);
}

void checkDecoding(const std::string& body, const char* encoding, const std::vector<size_t>& cuts) {
  unsigned flatProblems = 0;
  std::string flat = decodeFlat(body, encoding, &flatProblems);
  std::string asked = std::string(encoding) + ": " + body;
  std::string name = encoding;
  size_t bound = name == "base64" ? body.size() / 4 * 3 + 3 : body.size();
  if (flat.size() > bound) fail("more bytes than the input can give", asked, flat, "");
  if ((name == "7bit" || name == "x-unknown") && flat != body) fail("a body as stored changed", asked, flat, body);
  if (name == "x-unknown" && !(flatProblems & kDecodeUnknownEncoding))
    fail("an unknown encoding not reported", asked, flat, "");
  if (body.find('\0') != std::string::npos) return;
  unsigned cutProblems = 0;
  std::string cut = decodeCut(body, cuts, encoding, false, &cutProblems);
  if (cut != flat || cutProblems != flatProblems)
    fail("the stored lines decode otherwise than the text", asked, cut, flat);
  // The last line end left to the delimiter: what the text without it gives.
  // (Only when the last piece that holds anything holds the whole CR LF.)
  size_t lastPiece = 0;
  for (size_t at : cuts) {
    if (at < body.size()) lastPiece = at > lastPiece ? at : lastPiece;
  }
  if (body.size() - lastPiece >= 2 && body.compare(body.size() - 2, 2, "\r\n") == 0) {
    std::string shorter = body.substr(0, body.size() - 2);
    unsigned shorterProblems = 0;
    std::string expected = decodeFlat(shorter, encoding, &shorterProblems);
    std::string got = decodeCut(body, cuts, encoding, true, &cutProblems);
    if (got != expected || cutProblems != shorterProblems)
      fail("the last line end was not left to the delimiter", asked, got, expected);
  }
}

// quotedPrintableOf: a CR LF in bytes becomes a line break, every other
// byte that is not plain text an escape, a blank before a line end too, and
// lines are broken softly before they pass lineLength.
std::string quotedPrintableOf(const std::string& bytes, size_t lineLength) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  size_t lineStart = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      out += "\r\n";
      lineStart = out.size();
      ++i;
      continue;
    }
    bool lineEndsHere = i + 1 == bytes.size() || (bytes[i + 1] == '\r' && i + 2 < bytes.size() && bytes[i + 2] == '\n');
    bool plain = (c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !lineEndsHere);
    std::string piece = plain ? std::string(1, static_cast<char>(c)) : std::string{'=', hex[c >> 4], hex[c & 15]};
    if (out.size() - lineStart + piece.size() > lineLength) {
      out += "=\r\n";
      lineStart = out.size();
    }
    out += piece;
  }
  return out;
}

void checkRoundTrip(const std::string& bytes, size_t lineLength) {
  unsigned problems = 0;
  std::string encoded = decodecheck::base64Of(bytes, 4 + lineLength / 4 * 4);
  std::string decoded = decodeFlat(encoded, "base64", &problems);
  if (decoded != bytes || problems != 0) fail("base64 did not give its bytes back", encoded, decoded, bytes);
  encoded = quotedPrintableOf(bytes, 4 + lineLength);
  decoded = decodeFlat(encoded, "quoted-printable", &problems);
  if (decoded != bytes || problems != 0) fail("quoted-printable did not give its bytes back", encoded, decoded, bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3 || size > 65536) return 0;
  const char* encoding = kEncodings[data[0] % 4];
  std::vector<size_t> cuts;
  size_t rest = size - 3;
  if (rest > 0) {
    cuts.push_back(data[1] % (rest + 1));
    cuts.push_back(cuts[0] + data[2] % (rest - cuts[0] + 1));
  }
  std::string body(reinterpret_cast<const char*>(data + 3), rest);
  checkDecoding(body, encoding, cuts);
  checkRoundTrip(body, data[1] % 80);
  return 0;
}
