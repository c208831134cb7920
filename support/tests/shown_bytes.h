#pragma once
// Test output for byte strings: printable ASCII as it stands, every other
// byte as \xNN, so that double-byte and control characters can be read in a
// failure message.
#include <cstdio>
#include <string>

inline std::string shown(const std::string& bytes) {
  std::string out = "\"";
  for (unsigned char b : bytes) {
    if (b >= 0x20 && b < 0x7F && b != '\\' && b != '"') {
      out += static_cast<char>(b);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", b);
      out += escaped;
    }
  }
  return out + "\"";
}
