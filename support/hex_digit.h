#pragma once

// hexDigitValue: 0 to 15 for a hexadecimal digit in either case, -1 for any
// other byte.  The decoders' escapes (quoted-printable, Q words, percent
// escapes) all read their digits through it.
inline int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
