#pragma once
// The library's one view of the system's ANSI code page.
//
// isLeadByte: true when b starts a double-byte character in the active ANSI
// code page.  On Windows it is the platform's own classification; elsewhere
// a stand-in that models a double-byte code page (code page 932), so that the
// same tests exercise the double-byte rules natively and under Wine with that
// code page active.
bool isLeadByte(unsigned char b);

// isLead: isLeadByte for a byte of text.
inline bool isLead(char c) { return isLeadByte(static_cast<unsigned char>(c)); }

// characterLength: the bytes the character at p (not the terminator) takes:
// 2 for a lead byte and the byte after it, 1 otherwise.  A lead byte right
// before the terminator is a broken character and stands alone, so that no
// scan that steps by characters ever passes the end of the text.
inline int characterLength(const char* p) { return (isLead(*p) && p[1] != '\0') ? 2 : 1; }
