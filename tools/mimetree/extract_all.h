#pragma once
#include "message_driver.h"
#include "output.h"

// extractAllAnswer: every attachment of the message decoded into a file of
// its own in the folder folder, made when it does not exist yet (its
// parent must), and each file's path printed on a line of its own.  An
// attachment is a part without parts of its own (a message inside the
// message counts by its parts) that has a file name or is marked
// "Content-Disposition: attachment", or whose type is not text.  Its file
// is named by safeFileName from its file name, or madeUpFileName when it has
// none; a name already taken gets a number before its extension, and every
// file is created exclusively (O_EXCL), so nothing there is ever
// overwritten, not even by a file that appears while this runs.  A file
// whose body is known to be incomplete is kept and named, and the answer is
// failed (noteDecodeProblems).  A made-up name holds the part's path as a
// user names it (messagePath), so the messages of a mailbox do not share
// names.  failed also when the folder cannot be made or written, or memory
// runs out; given otherwise, also when there was no attachment.  Answered
// part by part: each attachment is written once the parse has read it.
// folder must outlive the answer.
PartAnswer extractAllAnswer(Message& message, const char* folder, Output& out);
