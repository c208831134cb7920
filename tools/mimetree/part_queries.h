#pragma once
#include "mime_part.h"
#include <string>

#include "message_driver.h"
#include "output.h"

// The questions the tool asks of a parsed message (message_driver.h).
// Each writes its answer to out, a complaint to standard error.

// writeSerialized: the tree written back to message text, then rest (what
// stood behind the outermost closing line) unchanged; in a mailbox, the
// message's envelope line in front and its separator behind, as they
// stood, so that the mailbox comes back whole.
Answer writeSerialized(Message& message, Output& out);

// writeHeader: the whole value of the outermost part's header name, as
// stored (its line end included), behind the message's number and a TAB in
// a mailbox.  none when no header has that name; given when one has, also
// with an empty value.
Answer writeHeader(Message& message, const char* name, Output& out);

// writeFound: where the first part of typeAndSubType ("type/subtype"; a
// missing or "*" half matches anything) stands, looking into the messages
// inside message parts too, in walk order (a part, the message it holds,
// its children): its section number (sectionNumber: "0" the outermost part,
// "1.2" its first child's second child, "2.1" the first part of the message
// inside part 2; messagePath: "3:1.2" in a mailbox), a TAB and its
// type/subtype.  none when no part matches.  Spends the tree (walkParts).
Answer writeFound(Message& message, const char* typeAndSubType, Output& out);
