#pragma once
#include "mime_part.h"
#include <string>

#include "output.h"

// The questions the tool asks of a parsed tree.  Each returns the tool's
// exit status and writes its answer to out, a complaint to standard error.

// writeSerialized: the tree written back to message text, then rest (what
// stood behind the outermost closing line) unchanged.
int writeSerialized(const MimePart& root, const std::string& rest, Output& out);

// writeHeader: the whole value of the outermost part's header name, as
// stored (its line end included).  Status 1 when no header has that name;
// 0 when one has, also with an empty value.
int writeHeader(const MimePart& root, const char* name, Output& out);

// writeFound: where the first part of typeAndSubType ("type/subtype"; a
// missing or "*" half matches anything) stands, looking into the messages
// inside message parts too, in walk order (a part, the message it holds,
// its children): its section number (sectionNumber: "0" the outermost part,
// "1.2" its first child's second child, "2.1" the first part of the message
// inside part 2), a TAB and its type/subtype.  Status 1 when no part
// matches.  Spends the tree (walkParts).
int writeFound(MimePart& root, const char* typeAndSubType, Output& out);
