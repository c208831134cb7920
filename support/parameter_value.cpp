/*
 * Turns parameter values into UTF-8. An extended value is split at its apostrophes and
 * percent-decoded into a scratch builder, then converted into a second builder whose finish fills
 * the caller's result; a plain one goes to the header text decoder. Problem bits from each step
 * are joined with OR, so odd input still yields text.
 */
#include "parameter_value.h"

#include <cstring>

#include "byte_builder.h"
#include "charset_convert.h"
#include "charset_names.h"
#include "header_decode.h"
#include "hex_digit.h"
#include "utf8_text.h"

namespace {

// The most of a charset name kept: findCharset knows no name this long,
// so a longer one, cut here, is still reported unknown.
constexpr size_t kLongestCharset = kLongestCharsetName + 1;

void giveNothing(DecodedBytes* out) {
  out->bytes = nullptr;
  out->length = 0;
  out->problems = 0;
}

// appendExtended: the bytes of an extended value as UTF-8 (see
// decodeExtendedBytes); returns the problems met.
unsigned appendExtended(ByteBuilder& text, const char* bytes, size_t n, const char* charset,
                        const char* fallbackCharset) {
  bool named = charset && charset[0] != '\0';
  // Only an unnamed charset gets this check: a named one is obeyed even when the bytes happen to
  // be valid UTF-8.
  if (!named && isValidUtf8(bytes, n)) {
    text.append(bytes, n);
    return 0;
  }
  return appendAsUtf8(text, named ? charset : fallbackCharset, bytes, n);
}

}  // namespace

bool decodeExtendedBytes(const char* bytes, size_t n, const char* charset, const char* fallbackCharset,
                         DecodedBytes* out) {
  ByteBuilder text;
  unsigned problems = appendExtended(text, bytes, n, charset, fallbackCharset);
  return text.finish(out, problems);
}

bool decodeExtendedValue(const char* value, const char* fallbackCharset, DecodedBytes* out) {
  unsigned problems = 0;
  const char* first = std::strchr(value, '\'');
  const char* second = first ? std::strchr(first + 1, '\'') : nullptr;
  const char* bytes = value;
  char charset[kLongestCharset + 1] = "";
  // Both apostrophes must be there: "it's.txt" has one, so it is read whole, with charset left
  // empty.
  if (second) {
    size_t length = static_cast<size_t>(first - value);
    // The array is one byte longer than this limit, which leaves room for the NUL.
    if (length > kLongestCharset) length = kLongestCharset;
    std::memcpy(charset, value, length);
    charset[length] = '\0';
    bytes = second + 1;
  } else {
    problems |= kDecodeMalformed;
  }
  size_t n = std::strlen(bytes);
  ByteBuilder decoded;
  // Decoding never lengthens the text, so n bytes are enough: "%E2%82%AC.txt" goes from 13 to 7.
  if (!decoded.reserve(n)) {
    giveNothing(out);
    return false;
  }
  bool badEscape = false;
  decoded.length = percentDecode(bytes, n, decoded.bytes, &badEscape);
  if (badEscape) problems |= kDecodeBadEscape;
  ByteBuilder text;
  problems |= appendExtended(text, decoded.bytes, decoded.length, charset, fallbackCharset);
  return text.finish(out, problems);
}

bool decodeParameterValue(const char* value, bool extended, const char* fallbackCharset, DecodedBytes* out) {
  return extended ? decodeExtendedValue(value, fallbackCharset, out) : decodeHeaderText(value, fallbackCharset, out);
}
