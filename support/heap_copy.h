#pragma once
#include <cstddef>

// copyBytes: a NUL-terminated heap copy of the n bytes at bytes, from
// supportAllocate and released with free(); null when memory runs out.  The
// one way the library copies a text it keeps (a boundary, a replaced line).
char* copyBytes(const char* bytes, std::size_t n);
