#include "codepage.h"

#include "codepage_system.h"

namespace {

CodePage selected = CodePage::system;

// Code page 932 as its tables define it: a lead byte pairs only with a
// trail byte, and no trail byte is a control character, a blank or one of
// the punctuation marks below 0x40 ("/", ":", the quotes, the brackets).
// The backslash (0x5C) and "|" (0x7C) are trail bytes, so that the library
// must not take them for delimiters there.
bool standInLead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool standInTrail(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

}  // namespace

void selectCodePage(CodePage codePage) { selected = codePage; }

CodePage selectedCodePage() { return selected; }

bool isLeadByte(unsigned char b) {
  if (b < 0x80) return false;
  return selected == CodePage::doubleByteStandIn ? standInLead(b) : systemIsLeadByte(b);
}

int characterLength(const char* p) {
  const unsigned char b = static_cast<unsigned char>(*p);
  if (b < 0x80) return 1;
  if (selected == CodePage::doubleByteStandIn)
    return standInLead(b) && standInTrail(static_cast<unsigned char>(p[1])) ? 2 : 1;
  return systemCharacterLength(p);
}
