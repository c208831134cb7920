#pragma once
#include <cstddef>
#include <cstdint>

// Base64Decoder: base64 text decoded piece by piece, as it stands in the
// lines of a body, straight into one block of the caller's.  Every byte
// outside the alphabet (line ends, blanks, stray characters) is stepped
// over, as readers of mail do.  Padding that completes a group ends the
// data: letters behind it are not decoded and set kDecodeAfterEnd.  A "="
// where no padding can stand is a stray byte.
// out must have room for base64DecodedBound(n) bytes, n the bytes put in
// all; length is how many were written.
struct Base64Decoder {
  char* out = nullptr;
  size_t length = 0;
  unsigned problems = 0;  // DecodeProblem bits

  uint32_t bits = 0;  // the sextets of the group begun, as they came
  int count = 0;      // sextets in it, 0 to 3
  int pads = 0;       // "=" seen since its last letter
  bool ended = false;

  // put: decodes the n bytes at text (text may be null when n is 0).
  void put(const char* text, size_t n);
  // finish: the end of the data.  A group left open keeps its whole bytes
  // and sets kDecodeBrokenTail (a lone sextet holds no byte and is lost).
  void finish();
};

// base64DecodedBound: the most bytes n bytes of base64 text decode to.
inline size_t base64DecodedBound(size_t n) { return n / 4 * 3 + 3; }
