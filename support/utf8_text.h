#pragma once
#include <cstddef>

#include "byte_builder.h"

// UTF-8 as the decoders judge it: no overlong forms, no surrogates, nothing
// above U+10FFFF.

// utf8SequenceLength: the length of the valid UTF-8 character at the start
// of the n bytes at p (n > 0), or 0 when the first byte starts none there.
size_t utf8SequenceLength(const unsigned char* p, size_t n);

// isValidUtf8: true when the n bytes at text are UTF-8 throughout (ASCII
// included; NUL bytes count as characters).
bool isValidUtf8(const char* text, size_t n);

// appendUtf8Replacing: appends the n bytes at text to out, each valid UTF-8
// character as it stands and each other byte as U+FFFD.  Returns true when
// some byte had to be replaced.
bool appendUtf8Replacing(ByteBuilder& out, const char* text, size_t n);

// kReplacement: U+FFFD in UTF-8, what every byte that is no text becomes.
constexpr char kReplacement[] = "\xEF\xBF\xBD";
