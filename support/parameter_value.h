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
// UTF-8 in out.  The language is dropped; the bytes go through
// decodeExtendedBytes.  A value without the two apostrophes is malformed:
// its bytes are percent-decoded all the same and read as with no charset,
// and kDecodeMalformed is set.  A "%" not followed by two hexadecimal
// digits is kept as written and sets kDecodeBadEscape.  False, with
// out->bytes null, only when memory runs out.
bool decodeExtendedValue(const char* value, const char* fallbackCharset, DecodedBytes* out);

// decodeExtendedBytes: the n bytes at bytes (NUL bytes allowed), what an
// extended value's escapes (and its continuations, joined) decoded to, in
// the charset it names, as UTF-8 in out.  A null or empty charset leaves
// the bytes to be UTF-8 when valid and else in fallbackCharset; an unknown
// one sets kDecodeUnknownCharset (see appendAsUtf8).  For values the
// parameter reader has already taken apart.  False, with out->bytes null,
// only when memory runs out.
bool decodeExtendedBytes(const char* bytes, size_t n, const char* charset, const char* fallbackCharset,
                         DecodedBytes* out);
