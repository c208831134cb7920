// What the fuzz targets share: a caller's buffer fenced by guard bytes and
// the report of a broken promise.
#pragma once
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "printable.h"

namespace fuzzcheck {

// fail: prints what was asked, what came back and what was expected, then
// stops the run so that libFuzzer keeps the input.
[[noreturn]] inline void fail(const std::string& what, const std::string& input, const std::string& got,
                              const std::string& expected) {
  std::fprintf(stderr, "broken promise: %s\ninput:    %s\ngot:      %s\nexpected: %s\n", what.c_str(),
               printable(input).c_str(), printable(got).c_str(), printable(expected).c_str());
  std::abort();
}

// GuardedBuffer: size bytes for a function to write, with guard bytes on
// both sides that must never change, in a heap block of its own so that the
// address sanitizer sees any access beyond the guards too.  The usable
// bytes start as `fill`, so that a byte the function leaves alone shows.
class GuardedBuffer {
 public:
  static constexpr size_t kGuard = 16;
  static constexpr unsigned char kGuardByte = 0xA5;

  GuardedBuffer(size_t size, unsigned char fill) : size_(size), block_(size + 2 * kGuard, kGuardByte) {
    std::memset(data(), fill, size);
  }
  char* data() { return reinterpret_cast<char*>(block_.data()) + kGuard; }
  size_t size() const { return size_; }
  // intact: true when no guard byte was written.
  bool intact() const {
    for (size_t i = 0; i < kGuard; ++i) {
      if (block_[i] != kGuardByte || block_[kGuard + size_ + i] != kGuardByte) return false;
    }
    return true;
  }

 private:
  size_t size_;
  std::vector<unsigned char> block_;
};

// terminatedAndPadded: "" when buffer[0, size) holds a text that ends
// before size and only NUL bytes behind it, otherwise what is wrong.
inline std::string terminatedAndPadded(const char* buffer, size_t size) {
  size_t length = strnlen(buffer, size);
  if (length == size) return "no terminator inside the buffer";
  for (size_t i = length; i < size; ++i) {
    if (buffer[i] != '\0') return "a byte other than NUL behind the terminator";
  }
  return "";
}

}  // namespace fuzzcheck
