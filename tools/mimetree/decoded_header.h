#pragma once
#include "message_driver.h"
#include "output.h"

// writeHeaderValues: the outermost part's header name, as --header with
// --all and --decode asks.  decode: each value decoded to UTF-8
// (decodeHeaderText: encoded words decoded and joined, folds removed,
// 8-bit text UTF-8 when valid, else in the message's charset), a line end
// inside it (one an encoded word spelled out) as a blank, on one line
// ending in LF.  Otherwise each value as stored, line end included, as
// writeHeader gives the first.  all: every header of that name in order,
// else the first.  In a mailbox each value follows the message's number
// and a TAB, as writeHeader writes it.  none when no header has that name;
// failed when memory runs out.
Answer writeHeaderValues(Message& message, const char* name, bool all, bool decode, Output& out);
