#pragma once
#include <string>

#include "mime_part.h"

// Names for the files attachments are saved in.  Every name made here is
// one file name in the folder it is made for: never empty, never "." or
// "..", no "/" or "\" and no control byte in it, no device name, at most
// longestFileName bytes, and valid UTF-8 when what it was made from was.
// The library's own rules make and shorten them (makeFileName,
// fitFileName), so that every name mimetree hands out follows one rule.

// safeFileName: the file name made of decoded (a decoded file name in the
// locale's encoding) by makeFileName, shortened by fitFileName to
// longestFileName bytes.  Empty when nothing usable is left (the caller
// then makes one up).
std::string safeFileName(const std::string& decoded);

// madeUpFileName: a name for a part that has none: "part-" and its path
// (":" as "-"), then the extension its type usually has (".bin" when none
// is known), e.g. "part-1.2.pdf".
std::string madeUpFileName(const MimePart& part, const std::string& path);

// numberedFileName: name (one that safeFileName or madeUpFileName made)
// with "-" and number put before its extension ("report-2.pdf"), its stem
// shortened first so that the whole stays within longestFileName bytes.
std::string numberedFileName(const std::string& name, unsigned long number);
