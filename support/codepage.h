#pragma once
// The library's one view of the system's ANSI code page.
//
// isLeadByte: true when b starts a double-byte character in the active ANSI
// code page.  On Windows it is the platform's own classification; elsewhere
// a stand-in that models a double-byte code page (code page 932), so that the
// same tests exercise the double-byte rules natively and under Wine with that
// code page active.
bool isLeadByte(unsigned char b);
