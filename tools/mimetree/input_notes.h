#pragma once
#include <cstddef>
#include <string>

#include "mime_part.h"

// printInputNotes: tells on standard error what the message's text claims
// that the tree could not take as claimed, one line each, naming the file
// (or the mailbox's message) as path: a multipart type without a boundary
// (read as one part), a boundary on a part that is not multipart (split at
// its delimiters all the same, as the library does), a boundary whose
// closing line never came, a first line that looks like a mailbox's
// separator ("From ": in a mailbox, a second such line behind the
// envelope), and text other than blank lines behind the outermost closing
// line (rest, from byte restAt of the file).  Parts are named by their
// place in the tree view (the n-th line) and their type.  A kind of note
// that fits many parts is told for the first few and then counted, so a
// huge tree gives a short report.
void printInputNotes(const char* path, const MimePart& root, const std::string& rest, std::size_t restAt);
