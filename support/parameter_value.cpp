#include "parameter_value.h"

#include <cstring>

#include "byte_builder.h"
#include "charset_convert.h"
#include "header_decode.h"
#include "utf8_text.h"

namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Longer than any charset name; such a "charset" is unknown.
constexpr size_t kLongestCharset = 64;

}  // namespace

size_t percentDecode(const char* text, size_t n, char* out, bool* badEscape) {
  size_t length = 0;
  for (size_t i = 0; i < n; ++i) {
    int high = (text[i] == '%' && i + 2 < n) ? hexValue(text[i + 1]) : -1;
    int low = high >= 0 ? hexValue(text[i + 2]) : -1;
    if (low >= 0) {
      out[length++] = static_cast<char>(high << 4 | low);
      i += 2;
      continue;
    }
    if (text[i] == '%') *badEscape = true;
    out[length++] = text[i];
  }
  return length;
}

bool decodeExtendedValue(const char* value, const char* fallbackCharset, DecodedBytes* out) {
  unsigned problems = 0;
  const char* first = std::strchr(value, '\'');
  const char* second = first ? std::strchr(first + 1, '\'') : nullptr;
  const char* bytes = value;
  char charset[kLongestCharset + 1] = "";
  bool unknown = false;
  if (second) {
    size_t length = static_cast<size_t>(first - value);
    if (length > kLongestCharset) {
      unknown = true;
    } else {
      std::memcpy(charset, value, length);
      charset[length] = '\0';
    }
    bytes = second + 1;
  } else {
    problems |= kDecodeMalformed;
  }
  size_t n = std::strlen(bytes);
  ByteBuilder decoded;
  ByteBuilder text;
  if (!decoded.reserve(n)) {
    out->bytes = nullptr;
    out->length = 0;
    out->problems = 0;
    return false;
  }
  bool badEscape = false;
  decoded.length = percentDecode(bytes, n, decoded.bytes, &badEscape);
  if (badEscape) problems |= kDecodeBadEscape;
  if (unknown) {
    problems |= kDecodeUnknownCharset;
    if (appendUtf8Replacing(text, decoded.bytes, decoded.length)) problems |= kDecodeInvalidBytes;
  } else if (charset[0] == '\0' && isValidUtf8(decoded.bytes, decoded.length)) {
    text.append(decoded.bytes, decoded.length);
  } else {
    problems |= appendAsUtf8(text, charset[0] ? charset : fallbackCharset, decoded.bytes, decoded.length);
  }
  return text.finish(out, problems);
}

bool decodeParameterValue(const char* value, bool extended, const char* fallbackCharset, DecodedBytes* out) {
  return extended ? decodeExtendedValue(value, fallbackCharset, out) : decodeHeaderText(value, fallbackCharset, out);
}
