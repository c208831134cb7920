#pragma once
// Text in a charset named by a message, made UTF-8 through the system's own
// converter (see charset_system.h); the library holds no character tables.
#include <cstddef>

#include "byte_builder.h"
#include "decoded_bytes.h"

// appendAsUtf8: appends the n bytes at bytes, text in the charset named
// charset, to out as UTF-8, and returns the DecodeProblem bits met:
// kDecodeInvalidBytes when some bytes are no text in that charset (each
// given as U+FFFD), kDecodeUnknownCharset when neither the table nor the
// system knows the name (the bytes then as UTF-8 where valid, each other
// byte as U+FFFD).  A null or empty name says nothing about the bytes: they
// are read as UTF-8 the same way, but no charset is reported unknown.
unsigned appendAsUtf8(ByteBuilder& out, const char* charset, const char* bytes, size_t n);

// convertToUtf8: appendAsUtf8 into a block of its own: out receives the
// UTF-8 text (terminated; the caller frees it with free()), its length and
// the problems met.  False, with out->bytes null, only when memory runs
// out.  bytes may be null when n is 0.
bool convertToUtf8(const char* charset, const char* bytes, size_t n, DecodedBytes* out);
