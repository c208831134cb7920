#pragma once
#include <cstddef>

// hexDigitValue: 0 to 15 for a hexadecimal digit in either case, -1 for any
// other byte.  The decoders' escapes (quoted-printable, Q words, percent
// escapes) all read their digits through it.
inline int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// percentDecode: the n bytes at text with each "%" and two hexadecimal
// digits replaced by the byte they name, written to out (room for n bytes;
// out may be text itself, since it never runs ahead of the reading);
// returns the number written.  A "%" without two digits is copied as it
// stands and, when badEscape is not null, sets *badEscape.  Parameter
// values in the extended form (RFC 2231) are read through it, whether the
// parameter reader joins their pieces or a caller decodes one value.
inline size_t percentDecode(const char* text, size_t n, char* out, bool* badEscape) {
  size_t length = 0;
  for (size_t i = 0; i < n; ++i) {
    int high = (text[i] == '%' && i + 2 < n) ? hexDigitValue(text[i + 1]) : -1;
    int low = high >= 0 ? hexDigitValue(text[i + 2]) : -1;
    if (low >= 0) {
      out[length++] = static_cast<char>(high << 4 | low);
      i += 2;
      continue;
    }
    if (text[i] == '%' && badEscape) *badEscape = true;
    out[length++] = text[i];
  }
  return length;
}
