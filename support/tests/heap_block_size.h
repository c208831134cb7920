#pragma once
// How big a block of the standard heap is.  msvcrt reports the size that
// was asked for, and so does the allocator of AddressSanitizer; glibc may
// round up, so there only a lower bound can be checked.
#include <cstddef>
#include <malloc.h>

#include "address_sanitizer.h"

#if defined(_WIN32)
inline size_t heapBlockSize(void* block) { return _msize(block); }
constexpr bool heapBlockSizeIsExact = true;
#else
inline size_t heapBlockSize(void* block) { return malloc_usable_size(block); }
constexpr bool heapBlockSizeIsExact = SUPPORT_ADDRESS_SANITIZER != 0;
#endif
