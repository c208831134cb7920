// What the decoders' fuzz targets share: input in a heap block of exactly
// its size (so that the address sanitizer sees any read past it), the
// decoders' results taken apart, and a judge of UTF-8 of their own.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "decoded_bytes.h"
#include "fuzz_checks.h"

namespace decodecheck {

// ExactBlock: a copy of bytes with nothing behind it, or with one NUL when
// terminated.
class ExactBlock {
 public:
  ExactBlock(const std::string& bytes, bool terminated)
      : size_(bytes.size() + (terminated ? 1 : 0)), block_(static_cast<char*>(std::malloc(size_ ? size_ : 1))) {
    if (!bytes.empty()) std::memcpy(block_, bytes.data(), bytes.size());
    if (terminated) block_[bytes.size()] = '\0';
  }
  ~ExactBlock() { std::free(block_); }
  ExactBlock(const ExactBlock&) = delete;
  ExactBlock& operator=(const ExactBlock&) = delete;
  const char* data() const { return block_; }

 private:
  size_t size_;
  char* block_;
};

// take: the bytes of a decoder's result, which must be there (memory is
// not refused here) and terminated; the block is released.
inline std::string take(bool ok, DecodedBytes& out, const std::string& asked) {
  if (!ok || !out.bytes) fuzzcheck::fail("no result", asked, "", "a result");
  if (out.bytes[out.length] != '\0')
    fuzzcheck::fail("no terminator behind the result", asked, std::string(out.bytes, out.length), "");
  std::string bytes(out.bytes, out.length);
  std::free(out.bytes);
  out.bytes = nullptr;
  return bytes;
}

// isUtf8: true when text is a sequence of code points U+0000 to U+10FFFF,
// each in its shortest form and none a surrogate.
inline bool isUtf8(const std::string& text) {
  size_t at = 0;
  while (at < text.size()) {
    unsigned char lead = static_cast<unsigned char>(text[at]);
    int more;
    if (lead < 0x80) {
      more = 0;
    } else if (lead >= 0xC0 && lead < 0xE0) {
      more = 1;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      more = 2;
    } else if (lead >= 0xF0 && lead < 0xF8) {
      more = 3;
    } else {
      return false;
    }
    if (text.size() - at <= static_cast<size_t>(more)) return false;
    unsigned long c = more == 0 ? lead : (lead & (0x3F >> more));
    for (int i = 1; i <= more; ++i) {
      unsigned char next = static_cast<unsigned char>(text[at + static_cast<size_t>(i)]);
      if ((next & 0xC0) != 0x80) return false;
      c = c << 6 | (next & 0x3F);
    }
    static const unsigned long least[] = {0, 0x80, 0x800, 0x10000};
    if (c < least[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    at += static_cast<size_t>(more) + 1;
  }
  return true;
}

// utf8Of: code point c in UTF-8 (c a valid scalar value).
inline std::string utf8Of(unsigned long c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// base64Of: bytes in base64, the encoders' inverse for the round trips;
// with lineLength (a multiple of 4), a CR LF after every lineLength
// letters, as a body is broken into lines; without, one run of letters, as
// an encoded word holds it.
inline std::string base64Of(const std::string& bytes, size_t lineLength = 0) {
  static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t onLine = 0;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t group = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
    if (i + 1 < bytes.size()) group |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
    if (i + 2 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 2]);
    out += letters[group >> 18 & 63];
    out += letters[group >> 12 & 63];
    out += i + 1 < bytes.size() ? letters[group >> 6 & 63] : '=';
    out += i + 2 < bytes.size() ? letters[group & 63] : '=';
    onLine += 4;
    if (lineLength != 0 && onLine >= lineLength) {
      out += "\r\n";
      onLine = 0;
    }
  }
  return out;
}

}  // namespace decodecheck
