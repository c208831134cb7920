#include "charset_convert.h"

#include "charset_names.h"
#include "charset_system.h"
#include "utf8_text.h"

namespace {

// The UTF-16 label without an order: a byte order mark gives it and is no
// character of the text; without one the text is big-endian.
const Charset* orderOfUtf16(const char** bytes, size_t* n) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(*bytes);
  bool little = *n >= 2 && p[0] == 0xFF && p[1] == 0xFE;
  bool big = *n >= 2 && p[0] == 0xFE && p[1] == 0xFF;
  if (little || big) {
    *bytes += 2;
    *n -= 2;
  }
  return findCharset(little ? "utf-16le" : "utf-16be");
}

// named: the name says something (a name of blanks, or none, does not).
bool named(const char* name) {
  for (const char* at = name; at && *at; ++at) {
    if (*at != ' ' && *at != '\t') return true;
  }
  return false;
}

}  // namespace

unsigned appendAsUtf8(ByteBuilder& out, const char* charsetName, const char* bytes, size_t n) {
  const Charset* charset = findCharset(charsetName);
  unsigned problems = 0;
  if (charset && charset->byteOrderMark) charset = orderOfUtf16(&bytes, &n);
  if (charset && charset->codePage != kCodePageUtf8 && charset->codePage != kCodePageAscii) {
    bool invalid = false;
    if (systemToUtf8(*charset, bytes, n, out, &invalid))
      return invalid ? static_cast<unsigned>(kDecodeInvalidBytes) : 0u;
    problems |= kDecodeUnknownCharset;  // in the table, but this system has no converter for it
  } else if (!charset && named(charsetName)) {
    problems |= kDecodeUnknownCharset;
  }
  if (appendUtf8Replacing(out, bytes, n)) problems |= kDecodeInvalidBytes;
  return problems;
}

bool convertToUtf8(const char* charset, const char* bytes, size_t n, DecodedBytes* out) {
  ByteBuilder builder;
  unsigned problems = appendAsUtf8(builder, charset, bytes, n);
  return builder.finish(out, problems);
}
