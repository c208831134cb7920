#pragma once
#include "mime_part.h"
#include "message_driver.h"
#include "output.h"

// printTree: one line per part, parent before children, beginning with the
// part's path (shownPath, as --find gives it), then its type and subtype,
// boundary, decoded file name, transfer encoding ("7bit" when it names
// none), charset, the size of its decoded body (for a part without parts
// of its own), and how many lines and bytes its headers, body and trailer
// hold.  The message inside a message part follows that part's line, with
// its own parts below it.  A line's length is bounded by what the part's
// own headers hold, however deep the part stands, so that a deep tree's
// output stays proportional to the number of parts.  In a mailbox each
// line starts with the message's number and a blank (linePrefix).
// walkParts spends the tree.
Answer printTree(Message& message, Output& out);
