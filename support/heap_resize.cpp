/*
 * Forwards to realloc, which keeps contents up to the smaller size.
 */
#include "heap_resize.h"

#include <cstdlib>

void* supportResize(void* block, std::size_t size) { return std::realloc(block, size); }
