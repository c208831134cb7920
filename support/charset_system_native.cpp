#include <iconv.h>

#include <cerrno>

#include "charset_system.h"
#include "utf8_text.h"

namespace {

// The step over a byte the converter refuses: a UTF-16 unit is two bytes,
// so that the text behind a broken one is still read in step.
size_t unitOf(const Charset& charset) {
  return (charset.codePage == kCodePageUtf16Le || charset.codePage == kCodePageUtf16Be) ? 2 : 1;
}

}  // namespace

bool systemToUtf8(const Charset& charset, const char* bytes, size_t n, ByteBuilder& out, bool* invalid) {
  iconv_t converter = iconv_open("UTF-8", charset.systemName);
  if (converter == reinterpret_cast<iconv_t>(-1)) return false;
  char* in = const_cast<char*>(bytes);
  size_t inLeft = n;
  const size_t unit = unitOf(charset);
  // A first guess at the size; E2BIG asks for more.
  size_t room = n + n / 2 + 16;
  while (out.reserve(room)) {
    char* to = out.bytes + out.length;
    size_t toLeft = out.capacity - out.length - 1;
    // The last call, with no input, ends a shift sequence (ISO-2022-JP).
    bool flush = inLeft == 0;
    size_t result =
        flush ? iconv(converter, nullptr, nullptr, &to, &toLeft) : iconv(converter, &in, &inLeft, &to, &toLeft);
    int error = errno;
    out.length = static_cast<size_t>(to - out.bytes);
    if (result != static_cast<size_t>(-1)) {
      if (flush) break;
      continue;
    }
    if (error == E2BIG) {
      room = 2 * room;
      continue;
    }
    // EILSEQ: bytes that are no text, stepped over by one unit; EINVAL (or
    // anything else): a character cut off by the end of the bytes.
    *invalid = true;
    out.append(kReplacement, 3);
    size_t skip = (error == EILSEQ && inLeft > unit) ? unit : inLeft;
    in += skip;
    inLeft -= skip;
    room = inLeft + inLeft / 2 + 16;
  }
  iconv_close(converter);
  return true;
}
