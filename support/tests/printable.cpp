/*
 * Turns bytes, C strings and lists of lines into one-line quoted text; the latter two rely on the
 * std::string overload for the escaping.
 */
#include "printable.h"

#include <cstdio>

std::string printable(const std::string& bytes) {
  std::string out = "\"";
  // Unsigned, so that byte 0xE9 compares as 233 and prints as \xE9 even where char is signed.
  for (unsigned char c : bytes) {
    switch (c) {
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        if (c < 0x20 || c >= 0x7F) {
          // Backslash, x, two digits and the closing NUL fill all five.
          char hex[5];
          std::snprintf(hex, sizeof hex, "\\x%02X", c);
          out += hex;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string printable(const char* text) { return text ? printable(std::string(text)) : "null"; }

std::string printable(const std::vector<std::string>& lines) {
  std::string out = "{";
  for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? ", " : "") + printable(lines[i]);
  return out + "}";
}
