#include "output.h"

#include <cstdio>
#include <cstring>

void Output::put(const char* text) { add(text, std::strlen(text)); }

void Output::add(const char* bytes, std::size_t n) {
  // A large piece (a writer's buffer of up to 64 KiB, a long line) goes out
  // as it stands rather than through a second copy of itself.
  if (n >= (1u << 12)) {
    flush();
    if (std::fwrite(bytes, 1, n, stdout) != n) failed_ = true;
    return;
  }
  pending_.append(bytes, n);
  if (pending_.size() >= (1u << 16)) flush();
}

bool Output::flush() {
  if (!pending_.empty() && std::fwrite(pending_.data(), 1, pending_.size(), stdout) != pending_.size()) failed_ = true;
  pending_.clear();
  if (std::fflush(stdout) != 0) failed_ = true;
  return !failed_;
}

std::string readable(const char* bytes) {
  std::string out;
  for (const unsigned char* b = reinterpret_cast<const unsigned char*>(bytes); *b; ++b) {
    if (*b >= 0x20 && *b < 0x7F && *b != '\\' && *b != '"') {
      out += static_cast<char>(*b);
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", *b);
      out += escaped;
    }
  }
  return out;
}
