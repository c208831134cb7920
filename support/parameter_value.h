#pragma once
// Parameter values (a file name above all) as their sender meant them, in
// UTF-8: the extended form charset'language'percent-encoded bytes, and
// encoded words inside a plain value, which many senders write there.
#include <cstddef>

#include "decoded_bytes.h"

// decodeParameterValue: value (not null), the text of one parameter value
// with its quotes already taken off, decoded into out as UTF-8 (a block the
// caller frees with free(), terminated beyond its length).  extended says
// the parameter's name ended in "*": then the value is charset "'" language
// "'" and percent-encoded bytes (see decodeExtendedValue); otherwise it is
// read as header text (see decodeHeaderText: encoded words decoded, other
// 8-bit text UTF-8 when valid, else in fallbackCharset, the message's
// charset or null).  False, with out->bytes null, only when memory runs out.
bool decodeParameterValue(const char* value, bool extended, const char* fallbackCharset, DecodedBytes* out);

// decodeExtendedValue: an extended value, e.g. UTF-8''%E2%82%AC.txt, as
// UTF-8 in out.  The language is dropped.  An empty charset leaves the
// bytes to be UTF-8 when valid and else in fallbackCharset; an unknown one
// sets kDecodeUnknownCharset (see appendAsUtf8).  A value without the two
// apostrophes is malformed: its bytes are percent-decoded all the same and
// read as with an empty charset, and kDecodeMalformed is set.  A "%" not
// followed by two hexadecimal digits is kept as written and sets
// kDecodeBadEscape.  False, with out->bytes null, only when memory runs out.
bool decodeExtendedValue(const char* value, const char* fallbackCharset, DecodedBytes* out);

// percentDecode: the n bytes at text with each "%" and two hexadecimal
// digits (either case) replaced by its byte, written to out (room for n
// bytes; the result is never longer); returns the number written.  A "%"
// that is not followed by two digits is copied as it stands and sets
// *badEscape (not null).  For the pieces of a value continued over several
// parameters, which are decoded one by one and converted together.
size_t percentDecode(const char* text, size_t n, char* out, bool* badEscape);
