/*
 * Judges and repairs UTF-8 one character at a time. utf8SequenceLength decides what is valid;
 * isValidUtf8 stops at its first 0, while appendUtf8Replacing puts U+FFFD there and goes on.
 */
#include "utf8_text.h"

size_t utf8SequenceLength(const unsigned char* p, size_t n) {
  unsigned char b = p[0];
  if (b < 0x80) return 1;
  size_t length;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (b >= 0xC2 && b <= 0xDF) {
    length = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3;
    if (b == 0xE0) low = 0xA0;   // no overlong form
    if (b == 0xED) high = 0x9F;  // no surrogate
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4;
    if (b == 0xF0) low = 0x90;
    if (b == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  // The length test comes first so that p[1] is not read past the n bytes. ED A0 80 fails on the
  // second byte, as A0 lies above the 9F set for ED.
  if (n < length || p[1] < low || p[1] > high) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (p[i] < 0x80 || p[i] > 0xBF) return 0;
  }
  return length;
}

bool isValidUtf8(const char* text, size_t n) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  size_t at = 0;
  while (at < n) {
    if (p[at] < 0x80) {
      ++at;
      continue;
    }
    size_t length = utf8SequenceLength(p + at, n - at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

bool appendUtf8Replacing(ByteBuilder& out, const char* text, size_t n) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  bool replaced = false;
  size_t run = 0;  // start of the valid bytes not yet appended
  size_t at = 0;
  while (at < n) {
    size_t length = p[at] < 0x80 ? 1 : utf8SequenceLength(p + at, n - at);
    if (length != 0) {
      at += length;
      continue;
    }
    out.append(text + run, at - run);
    out.append(kReplacement, 3);
    replaced = true;
    // Steps over one byte only: "a" E2 82 at the end of the text gives "a" and two replacements.
    run = ++at;
  }
  out.append(text + run, n - run);
  return replaced;
}
