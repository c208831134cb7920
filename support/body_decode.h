#pragma once
// A part's body decoded by its Content-Transfer-Encoding into one heap
// block: base64 and quoted-printable decoded, 7bit, 8bit and binary (and
// no encoding at all) as stored.
#include <cstddef>

#include "decoded_bytes.h"
#include "string_list.h"

enum class TransferEncoding { asStored, base64, quotedPrintable, unknown };

// transferEncodingOf: the encoding a Content-Transfer-Encoding value names
// (the value as MimePart::getHeader gives it: blanks, line ends and a
// trailing comment are read past), letters in any case.  Null, empty or
// blank gives asStored, as does "7bit", "8bit" or "binary"; any other name
// gives unknown.
TransferEncoding transferEncodingOf(const char* value);

// decodeBody: the n bytes at bytes (null when n is 0), a body in the
// encoding the Content-Transfer-Encoding value encoding names (see
// transferEncodingOf), decoded into out: a block from the standard heap the
// caller frees with free(), terminated beyond its length.  An unknown
// encoding gives the bytes as they stand and sets kDecodeUnknownEncoding.
// False, with out->bytes null, only when memory runs out.
bool decodeBody(const char* bytes, size_t n, const char* encoding, DecodedBytes* out);

// decodeBodyLines: decodeBody of a part's body as the parser stores it,
// one line to a node, each ending in CR LF, read in place: the lines are
// never joined into one text first, and the result is written in one pass
// into one block, sized by what the stored bytes can decode to at most and
// cut to the decoded length at the end.  With
// lastLineEndIsDelimiters the CR LF that ends the last node holding
// anything is not decoded: in a multipart message the line end before a
// delimiter line belongs to the delimiter, not to the part before it.  A
// node need not hold a whole line, and empty nodes count for nothing.
bool decodeBodyLines(const StringList& body, const char* encoding, bool lastLineEndIsDelimiters, DecodedBytes* out);

// delimiterLineEnd: how many bytes at the end of body's last line belong to
// the delimiter behind it, as decodeBodyLines leaves them out: 2 when
// lastLineEndIsDelimiters and that line ends in CR LF, else 0.  The last
// line is the last node that holds bytes (empty nodes behind it count for
// nothing); *last receives it, or null for a body without bytes.  Whoever
// decodes a body's lines in another way (in pieces, say) cuts the same.
size_t delimiterLineEnd(const StringList& body, bool lastLineEndIsDelimiters, const StringListNode** last);
