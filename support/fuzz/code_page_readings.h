#pragma once
// The code pages the fuzz targets make the library read text in, each read
// here by its own definition and not by the library's rules, so that a
// target can state what must hold of the library's output in that code
// page: code page 932 (the library's double-byte stand-in), and the
// process's own code page in the "C" locale (single bytes) and in C.UTF-8.
#include <locale.h>

#include <cstddef>
#include <string>

#include "codepage.h"
#include "fuzz_checks.h"

namespace fuzzcheck {

// Reading: a code page the library is made to read text in.
enum class Reading { codePage932, singleBytes, utf8 };

// kReadings: every one of them, for a target that checks an input in each.
constexpr Reading kReadings[] = {Reading::codePage932, Reading::singleBytes, Reading::utf8};

inline const char* nameOf(Reading reading) {
  switch (reading) {
    case Reading::codePage932:
      return "code page 932";
    case Reading::singleBytes:
      return "the C locale";
    case Reading::utf8:
      return "UTF-8";
  }
  return "";
}

inline bool isContinuation(unsigned char b) { return b >= 0x80 && b <= 0xBF; }

// characterAt: the bytes of the character at p as the code page defines it.
inline size_t characterAt(Reading reading, const char* p) {
  const unsigned char b = static_cast<unsigned char>(p[0]);
  switch (reading) {
    case Reading::singleBytes:
      return 1;
    case Reading::codePage932: {
      const unsigned char next = static_cast<unsigned char>(p[1]);
      const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
      const bool trail = (next >= 0x40 && next <= 0x7E) || (next >= 0x80 && next <= 0xFC);
      return lead && trail ? 2 : 1;
    }
    case Reading::utf8: {
      // UTF-8 as the C library reads it: the old forms of up to six bytes
      // (values up to 0x7FFFFFFF) included, but no overlong form and no
      // surrogate.
      size_t length = 0;
      unsigned long value = 0;
      if (b >= 0xC0 && b <= 0xDF) {
        length = 2;
        value = b & 0x1F;
      } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        value = b & 0x0F;
      } else if (b >= 0xF0 && b <= 0xF7) {
        length = 4;
        value = b & 0x07;
      } else if (b >= 0xF8 && b <= 0xFB) {
        length = 5;
        value = b & 0x03;
      } else if (b >= 0xFC && b <= 0xFD) {
        length = 6;
        value = b & 0x01;
      } else {
        return 1;
      }
      for (size_t i = 1; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(p[i]);
        if (!isContinuation(c)) return 1;
        value = (value << 6) | (c & 0x3F);
      }
      const unsigned long smallest[] = {0, 0, 0x80, 0x800, 0x10000, 0x200000, 0x4000000};
      if (value < smallest[length] || (value >= 0xD800 && value <= 0xDFFF)) return 1;
      return length;
    }
  }
  return 1;
}

// boundaries: one byte per byte of text and one for its end, 1 where a
// character starts (and at the end) as the code page reads it, else 0.
inline std::string boundaries(Reading reading, const std::string& text) {
  std::string starts(text.size() + 1, '\0');
  for (size_t at = 0; at < text.size(); at += characterAt(reading, text.c_str() + at)) starts[at] = 1;
  starts[text.size()] = 1;
  return starts;
}

// readIn: makes the library read text in the given code page: the stand-in
// for code page 932, or the process's own in this thread's "C" or C.UTF-8
// locale.  Stops the run when those locales are not installed.
inline void readIn(Reading reading) {
  static const locale_t c = newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(0));
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  if (c == static_cast<locale_t>(0) || utf8 == static_cast<locale_t>(0))
    fail("the C and C.UTF-8 locales must be installed", "", "", "");
  selectCodePage(reading == Reading::codePage932 ? CodePage::doubleByteStandIn : CodePage::system);
  uselocale(reading == Reading::utf8 ? utf8 : c);
}

}  // namespace fuzzcheck
