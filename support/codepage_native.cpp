#include <cstdlib>
#include <cwchar>

#include "codepage_system.h"

// The process's code page is the LC_CTYPE locale's encoding, and the C
// library's multibyte functions are asked about it on every call, so that a
// program that switches locales (or a thread with a locale of its own) is
// read the way it reads itself.  A locale of single bytes ("C", the Latin
// code pages) answers at MB_CUR_MAX without looking at the text.

bool systemIsLeadByte(unsigned char b) {
  if (MB_CUR_MAX == 1) return false;
  const char one = static_cast<char>(b);
  std::mbstate_t state{};
  // An incomplete character: b needs bytes behind it.
  return std::mbrlen(&one, 1, &state) == static_cast<std::size_t>(-2);
}

int systemCharacterLength(const char* p) {
  const std::size_t longest = MB_CUR_MAX;
  if (longest == 1) return 1;
  // Only bytes before the terminator are offered, so the answer never
  // reaches past it: a character the terminator cuts short is incomplete.
  std::size_t available = 0;
  while (available < longest && p[available] != '\0') ++available;
  std::mbstate_t state{};
  const std::size_t length = std::mbrlen(p, available, &state);
  if (length >= 2 && length <= available) return static_cast<int>(length);
  return 1;
}
