#include "base64_decoder.h"

#include "decoded_bytes.h"

namespace {

constexpr unsigned char kNone = 64;

struct Alphabet {
  unsigned char value[256];
  constexpr Alphabet() : value() {
    for (int i = 0; i < 256; ++i) value[i] = kNone;
    const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) value[static_cast<unsigned char>(letters[i])] = static_cast<unsigned char>(i);
  }
};

constexpr Alphabet kAlphabet;

}  // namespace

void Base64Decoder::put(const char* text, size_t n) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  const unsigned char* end = p + n;
  while (p < end) {
    // Whole groups of four letters, the bulk of any body, go at once.
    if (count == 0 && !ended) {
      while (end - p >= 4) {
        unsigned a = kAlphabet.value[p[0]], b = kAlphabet.value[p[1]], c = kAlphabet.value[p[2]],
                 d = kAlphabet.value[p[3]];
        if ((a | b | c | d) >= kNone) break;
        uint32_t group = a << 18 | b << 12 | c << 6 | d;
        out[length] = static_cast<char>(group >> 16);
        out[length + 1] = static_cast<char>(group >> 8);
        out[length + 2] = static_cast<char>(group);
        length += 3;
        p += 4;
        pads = 0;
      }
      if (p == end) break;
    }
    unsigned char c = *p++;
    unsigned value = kAlphabet.value[c];
    if (value != kNone) {
      if (ended) {
        problems |= kDecodeAfterEnd;
        continue;
      }
      bits = bits << 6 | value;
      pads = 0;
      if (++count == 4) {
        out[length] = static_cast<char>(bits >> 16);
        out[length + 1] = static_cast<char>(bits >> 8);
        out[length + 2] = static_cast<char>(bits);
        length += 3;
        count = 0;
        bits = 0;
      }
    } else if (c == '=' && !ended && count >= 2 && count + ++pads >= 4) {
      // Two letters and "==", or three and "=": the last group, cut short.
      out[length++] = static_cast<char>(count == 2 ? bits >> 4 : bits >> 10);
      if (count == 3) out[length++] = static_cast<char>(bits >> 2);
      count = 0;
      bits = 0;
      ended = true;
    }
  }
}

void Base64Decoder::finish() {
  if (count == 0) return;
  problems |= kDecodeBrokenTail;
  if (count == 2) out[length++] = static_cast<char>(bits >> 4);
  if (count == 3) {
    out[length++] = static_cast<char>(bits >> 10);
    out[length++] = static_cast<char>(bits >> 2);
  }
  count = 0;
  bits = 0;
}
