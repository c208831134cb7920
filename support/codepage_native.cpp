#include "codepage.h"

// Lead bytes of code page 932: 0x81-0x9F and 0xE0-0xFC.  The second byte of
// such a character may be any of 0x40-0xFC, the backslash (0x5C) and "|"
// included, which is what the double-byte rules of the library guard against.
bool isLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
