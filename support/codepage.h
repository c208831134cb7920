#pragma once
// The library's one view of the code page text is written in.
//
// Every function that walks text character by character asks here where a
// character ends.  A character of more than one byte is never taken apart
// and its later bytes are never taken for a delimiter; a byte that merely
// looks like the start of one but is not followed by bytes the code page
// allows there stands alone, so that no separator, quote or terminator is
// ever hidden behind it.

// CodePage: which code page the library reads text in.
//  - system: the process's own.  On Windows the ANSI code page.  Elsewhere
//    the character encoding of the LC_CTYPE locale, as the C library's own
//    multibyte functions read it: "C" (single bytes) unless the program
//    chose another with setlocale.
//  - doubleByteStandIn: a fixed model of code page 932 (lead bytes
//    0x81-0x9F and 0xE0-0xFC, each followed by a trail byte 0x40-0x7E or
//    0x80-0xFC), for tests that must meet double-byte characters on a
//    system that has none.
enum class CodePage { system, doubleByteStandIn };

// selectCodePage: every later call of the library reads text in the given
// code page; system until it is called.  A seam for tests: not to be called
// while another thread uses the library.
void selectCodePage(CodePage codePage);

// selectedCodePage: the code page selectCodePage chose last (system at
// start), so that a test can put it back.
CodePage selectedCodePage();

// isLeadByte: true when b can begin a character of more than one byte in
// the selected code page.  Whether it does depends on the bytes behind it:
// see characterLength.
bool isLeadByte(unsigned char b);

// isLead: isLeadByte for a byte of text.
inline bool isLead(char c) { return isLeadByte(static_cast<unsigned char>(c)); }

// characterLength: the bytes the character at p (not null, not on the
// terminator) takes in the selected code page: the length of a character
// of several bytes when the bytes from p are one the code page defines,
// otherwise 1.  The terminator is never part of a longer character, so no
// scan that steps by characters ever passes the end of the text.  Bytes
// below 0x80 always stand alone: no code page this library reads puts one
// inside a longer character as its first byte.
int characterLength(const char* p);
