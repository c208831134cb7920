// Parameter values: arbitrary bytes decoded as extended and as plain
// values, and text written in the extended form (some bytes percent-
// encoded, all of them when they must be), in UTF-8 and in ISO 8859-1,
// read back.  Promises: nothing read outside the caller's text; the result
// always UTF-8 and terminated; decode(encode(x)) is x, reported clean.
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

// checkLatin1: any bytes (NUL among them) percent-encoded as an ISO 8859-1
// value, each byte of which is the code point of its value: they come back
// as those code points.
void checkLatin1(const std::string& bytes) {
  static const char hex[] = "0123456789ABCDEF";
  std::string encoded = "iso-8859-1''";
  std::string expected;
  for (size_t i = 0; i < bytes.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c >= 0x21 && c <= 0x7E && c != '%' && (i & 1)) {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      encoded += hex[c >> 4];
      encoded += hex[c & 15];
    }
    expected += decodecheck::utf8Of(c);
  }
  unsigned problems = 0;
  std::string got = decode(encoded, true, &problems);
  if (got != expected || problems != 0)
    fail("the ISO 8859-1 value did not give its bytes back", encoded, got, expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 8192) return 0;
  std::string value(reinterpret_cast<const char*>(data + 1),
                    strnlen(reinterpret_cast<const char*>(data + 1), size - 1));
  for (bool extended : {true, false}) {
    unsigned problems = 0;
    std::string got = decode(value, extended, &problems);
    if (!decodecheck::isUtf8(got)) fail("the result is no UTF-8", value, got, "");
  }
  checkLatin1(std::string(reinterpret_cast<const char*>(data + 1), size - 1));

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
