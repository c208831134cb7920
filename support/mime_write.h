#pragma once
#include <cstddef>

struct MimePart;

// MimeTextSink: takes the next piece of a part's text (n >= 1 bytes at
// bytes, valid only during the call); false stops the writing, as on a
// write error.
typedef bool (*MimeTextSink)(void* context, const char* bytes, std::size_t n);

// writePartText: gives sink the text of part (not null) and all its
// children: the same bytes, in the same order, as MimePart::serialize puts in
// its block (without the two NULs behind them), in pieces gathered in a
// buffer of 64 KiB of its own; a line longer than that goes alone, straight
// from the tree.  The text is never built whole, so writing it costs no
// memory of its size.  True when sink took every piece (the empty text
// gives sink nothing); false when sink refused one, after which it is given
// nothing more, or when memory for the buffer or the walk ran out, when
// what sink took is the text's beginning.  The tree is left as it was.
bool writePartText(const MimePart* part, MimeTextSink sink, void* context);
