#pragma once
// The one table of the charsets mail names: each with the names senders
// use for it, the system's code page number (the Windows converter's key)
// and the name the C library's converter knows it by.

struct Charset {
  const char* names;       // normalized (see findCharset), separated by spaces; the first is the usual one
  unsigned codePage;       // 65001 UTF-8, 20127 US-ASCII, 1200/1201 UTF-16 LE/BE, else the system's
  const char* systemName;  // for iconv
  bool byteOrderMark;      // UTF-16 whose first two bytes may give the byte order
};

// Code pages the library handles itself, on every platform alike: UTF-8
// needs no conversion, only checking, and US-ASCII is read as UTF-8 (which
// it is a part of), since 8-bit text under that label is nearly always
// UTF-8 sent without saying so.
constexpr unsigned kCodePageUtf8 = 65001;
constexpr unsigned kCodePageAscii = 20127;
constexpr unsigned kCodePageUtf16Le = 1200;
constexpr unsigned kCodePageUtf16Be = 1201;

// kLongestCharsetName: no name longer than this many bytes is a charset's.
constexpr unsigned kLongestCharsetName = 64;

// findCharset: the table's entry for a charset name as it stands in a
// message (null, unknown or longer than kLongestCharsetName gives null).
// Letters are compared without regard to case, a leading "x-" is dropped
// and every byte that is neither a letter nor a digit is ignored, so
// "ISO_8859-1", "iso8859-1" and "ISO-8859-1" name the same entry; the table
// keeps its names in that form.
const Charset* findCharset(const char* name);
