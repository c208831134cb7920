// Header text: arbitrary bytes decoded with encoded words, folds and a
// fallback charset, and text encoded here as encoded words (cut anywhere,
// a character split between two words too, B and Q mixed, folded between
// words) decoded back.  Promises: nothing read outside the caller's text;
// the result always UTF-8 and terminated; text with no encoded word in it
// comes back unfolded and, when it is UTF-8, unchanged; decode(encode(x))
// is x, reported clean.
#include <cstddef>
#include <cstdint>
#include <string>

#include "decode_checks.h"
#include "header_decode.h"

namespace {

using decodecheck::ExactBlock;
using fuzzcheck::fail;

const char* const kFallbacks[] = {nullptr, "utf-8", "windows-1251", "shift_jis", "x-unknown"};

std::string decode(const std::string& text, const char* fallback, unsigned* problems) {
  ExactBlock block(text, true);
  DecodedBytes out;
  bool ok = decodeHeaderText(block.data(), fallback, &out);
  *problems = out.problems;
  return decodecheck::take(ok, out, text);
}

// unfolded: text without line ends and without blanks at either end.
std::string unfolded(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c != '\r' && c != '\n') out += c;
  }
  size_t first = out.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return out.substr(first, out.find_last_not_of(" \t") - first + 1);
}

void checkArbitrary(const std::string& text, const char* fallback) {
  unsigned problems = 0;
  std::string got = decode(text, fallback, &problems);
  if (!decodecheck::isUtf8(got)) fail("the result is no UTF-8", text, got, "");
  std::string expected = unfolded(text);
  if (expected.find("=?") != std::string::npos) return;
  if (got.find_first_of("\r\n") != std::string::npos) fail("a line end left in the result", text, got, expected);
  if (decodecheck::isUtf8(expected) && (got != expected || problems != 0))
    fail("UTF-8 text changed", text, got, expected);
}

// textOf: valid UTF-8 made from the fuzz bytes, a character for each, from
// a repertoire with blanks, the letters the encoders escape and characters
// of two, three and four bytes.
std::string textOf(const uint8_t* data, size_t size) {
  static const unsigned long repertoire[] = {'a', 'Z', '0',  ' ',    '\t',   '=',     '?', '_',
                                             '"', '(', 0xE9, 0x20AC, 0x65E5, 0x1D11E, 0};
  std::string out;
  for (size_t i = 0; i < size; ++i) out += decodecheck::utf8Of(repertoire[data[i] % 15]);
  return out;
}

std::string qOf(const std::string& bytes) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (char ch : bytes) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == ' ') {
      out += '_';
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      out += static_cast<char>(c);
    } else {
      out += '=';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// checkRoundTrip: text as encoded words of the sizes the control bytes
// pick, each B or Q, joined by a blank or a fold.
void checkRoundTrip(const std::string& text, const uint8_t* control, size_t controlSize) {
  std::string encoded;
  size_t at = 0;
  for (size_t i = 0; at < text.size() || i == 0; ++i) {
    uint8_t c = controlSize ? control[i % controlSize] : 0;
    size_t n = 1 + c % 9;
    std::string piece = text.substr(at, n);
    at += piece.size();
    if (i > 0) encoded += (c & 0x40) ? "\r\n " : " ";
    encoded += (c & 0x80) ? "=?utf-8?B?" + decodecheck::base64Of(piece) + "?=" : "=?UTF-8?q?" + qOf(piece) + "?=";
  }
  unsigned problems = 0;
  std::string got = decode(encoded, nullptr, &problems);
  if (got != text || problems != 0) fail("encoded words did not give their text back", encoded, got, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 8192) return 0;
  const char* text = reinterpret_cast<const char*>(data + 1);
  checkArbitrary(std::string(text, strnlen(text, size - 1)), kFallbacks[data[0] % 5]);
  size_t half = (size - 1) / 2;
  checkRoundTrip(textOf(data + 1, half), data + 1 + half, size - 1 - half);
  return 0;
}
