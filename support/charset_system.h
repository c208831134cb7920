#pragma once
// The platform seam of charset conversion: the C library's iconv natively,
// the Windows converter (MultiByteToWideChar, WideCharToMultiByte) in the
// Windows build.  Only the code pages the library does not handle itself
// come here (see charset_names.h).
#include <cstddef>

#include "byte_builder.h"
#include "charset_names.h"

// systemToUtf8: appends the n bytes at bytes, text in charset, to out as
// UTF-8.  Bytes that are no text in it come out as U+FFFD (where the system
// replaces them itself, as it does) and set *invalid.  False, with out
// unchanged, when the system has no converter for charset: the caller then
// treats it as unknown.
bool systemToUtf8(const Charset& charset, const char* bytes, size_t n, ByteBuilder& out, bool* invalid);
