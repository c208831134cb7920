#pragma once
#include "mime_part.h"
#include <string>

#include "message_driver.h"
#include "output.h"

// printJson: the tree as one JSON object per part with the fields type,
// subType, boundary (null when absent), headers, body, trailer (the stored
// lines) and children; the outermost object also has "rest", the bytes
// that stood behind the outermost closing line ("" when none did).  A part
// that holds a message which can be opened also has "message", that
// message's outermost part as an object of the same fields (what stood
// behind its closing line is its trailer).  Each text holds its bytes one
// character per byte (byte b as U+00bb), so that control bytes and bytes
// from 0x80 up come out as \u00XX escapes and the JSON maps back to the
// exact bytes.  In a mailbox the outermost object also has "number" (the
// message's, from 1), "envelope" and "separator" (the bytes in front of and
// behind the message), and each message's object is one line: the lines
// map back to the mailbox.  walkParts spends the tree.
Answer printJson(Message& message, Output& out);
