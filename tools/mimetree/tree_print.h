#pragma once
#include "mime_part.h"
#include "message_driver.h"
#include "output.h"

// printTree: one line per part, parent before children: its depth, type and
// subtype, boundary, and how many lines and bytes its headers, body and
// trailer hold.  The message inside a message part follows that part's
// line, one level deeper, with its own parts below it.  Indentation stops
// growing at a depth of 32, so that a deep tree's output stays proportional
// to the number of parts.  Returns the exit status (walkParts spends the
// tree).  In a mailbox each line starts with the message's number and a
// blank (linePrefix).
Answer printTree(Message& message, Output& out);
