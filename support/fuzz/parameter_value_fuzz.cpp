// Parameter values: arbitrary bytes decoded as extended and as plain
// values, and text written in the extended form (some bytes percent-
// encoded, all of them when they must be) read back, and cut into pieces
// that are decoded one by one.  Promises: nothing read or written outside
// the caller's bytes; the result always UTF-8 and terminated;
// decode(encode(x)) is x, reported clean.
#include <cstddef>
#include <cstdint>
#include <string>

#include "decode_checks.h"
#include "parameter_value.h"

namespace {

using decodecheck::ExactBlock;
using fuzzcheck::fail;

std::string decode(const std::string& value, bool extended, unsigned* problems) {
  ExactBlock block(value, true);
  DecodedBytes out;
  bool ok = decodeParameterValue(block.data(), extended, "windows-1252", &out);
  *problems = out.problems;
  return decodecheck::take(ok, out, value);
}

// extendedOf: text after charset and language, each byte percent-encoded
// when it must be (not plain ASCII, or "%") or when its control bit says.
std::string extendedOf(const std::string& text, const uint8_t* control, size_t controlSize) {
  static const char hex[] = "0123456789abcdef";
  std::string out = "UTF-8'en'";
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    bool must = c <= 0x20 || c >= 0x7F || c == '%';
    if (must || (controlSize && (control[i % controlSize] & 1))) {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// checkPieces: any bytes (NUL among them) encoded a unit at a time, the
// encoding cut between two units into pieces as a continued value is, each
// piece decoded on its own into room of exactly its size, and the pieces'
// bytes joined: the bytes come back.
void checkPieces(const std::string& bytes, size_t cutUnit) {
  static const char hex[] = "0123456789ABCDEF";
  std::string pieces[2];
  for (size_t i = 0; i < bytes.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    std::string& piece = pieces[i < cutUnit ? 0 : 1];
    if (c >= 0x21 && c <= 0x7E && c != '%' && (i & 1)) {
      piece += static_cast<char>(c);
    } else {
      piece += '%';
      piece += hex[c >> 4];
      piece += hex[c & 15];
    }
  }
  std::string joined;
  for (const std::string& piece : pieces) {
    ExactBlock block(piece, false);
    std::string room(piece.size() + 1, '\x5A');
    bool badEscape = false;
    size_t n = percentDecode(block.data(), piece.size(), &room[0], &badEscape);
    if (n > piece.size() || room[piece.size()] != '\x5A') fail("percentDecode wrote past its room", piece, room, "");
    if (badEscape) fail("a good escape taken for a bad one", piece, room.substr(0, n), "");
    joined += room.substr(0, n);
  }
  if (joined != bytes) fail("the pieces did not give their bytes back", pieces[0] + "|" + pieces[1], joined, bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 8192) return 0;
  std::string value(reinterpret_cast<const char*>(data + 1), strnlen(reinterpret_cast<const char*>(data + 1), size - 1));
  for (bool extended : {true, false}) {
    unsigned problems = 0;
    std::string got = decode(value, extended, &problems);
    if (!decodecheck::isUtf8(got)) fail("the result is no UTF-8", value, got, "");
  }
  checkPieces(std::string(reinterpret_cast<const char*>(data + 1), size - 1), data[0] % size);

  // Round trip: the value's own UTF-8 characters (NUL-free by now).
  std::string text;
  for (size_t at = 0; at < value.size(); ++at) {
    for (size_t n = 4; n >= 1; --n) {
      std::string character = value.substr(at, n);
      if (character.size() == n && decodecheck::isUtf8(character)) {
        text += character;
        at += n - 1;
        break;
      }
    }
  }
  std::string encoded = extendedOf(text, data, size);
  unsigned problems = 0;
  std::string got = decode(encoded, true, &problems);
  if (got != text || problems != 0) fail("the extended value did not give its text back", encoded, got, text);
  return 0;
}
