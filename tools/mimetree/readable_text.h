#pragma once
#include "message_driver.h"
#include "output.h"

// readableTextAnswer: the message's text as a mail reader shows it, in
// UTF-8: every text part that is not marked as an attachment, in order,
// messages inside the message included; of a multipart/alternative only
// one alternative, the first text/plain one, else the first text/html one,
// else the first that holds parts or a message (a multipart/related around
// HTML), else the first.  Each part is decoded by its transfer encoding and converted
// from its charset (HTML as it is, tags and all), its line ends written
// as LF; each ends in a line end, and an empty line stands between two.
// Notes tell of an unknown charset, bytes that are no text, a cut base64
// body.  failed when memory runs out or some text is known to be
// incomplete (noteDecodeProblems); given otherwise, also when the message
// holds no text.  Answered part by part: an alternative that may still be
// outdone by a later one (HTML before a text/plain one) has its text held
// until that is settled, not its lines; a text/plain one is written as it
// comes.
PartAnswer readableTextAnswer(Message& message, Output& out);
