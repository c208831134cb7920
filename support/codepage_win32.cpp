#include <windows.h>

#include "codepage_system.h"

// The system is asked about the ANSI code page itself: IsDBCSLeadByte for
// a lead byte, and a strict conversion for whether the bytes behind it make
// a character the code page defines.  A lead byte before a byte outside
// the code page's trail range (a slash, a control character, the
// terminator) converts to nothing and so stands alone.

namespace {

// isCharacter: true when the n bytes at p convert, as the ANSI code page
// defines them, without error into one character.
bool isCharacter(const char* p, int n) {
  WCHAR wide[2];
  const int got = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, p, n, wide, 2);
  // One UTF-16 unit, or a surrogate pair for a character of UTF-8.
  return got == 1 || (got == 2 && wide[0] >= 0xD800 && wide[0] <= 0xDBFF);
}

}  // namespace

bool systemIsLeadByte(unsigned char b) {
  if (IsDBCSLeadByte(b)) return true;
  return GetACP() == CP_UTF8 && b >= 0xC2 && b <= 0xF4;
}

int systemCharacterLength(const char* p) {
  const unsigned char b = static_cast<unsigned char>(*p);
  if (GetACP() == CP_UTF8) {
    // The shortest run of bytes that is one character.
    for (int n = 2; n <= 4 && p[n - 1] != '\0'; ++n)
      if (isCharacter(p, n)) return n;
    return 1;
  }
  if (!IsDBCSLeadByte(b) || p[1] == '\0') return 1;
  return isCharacter(p, 2) ? 2 : 1;
}
