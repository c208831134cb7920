#pragma once
#include <cstddef>

// supportResize: the library's one way of growing or shrinking a heap block
// (one from supportAllocate or supportResize, or null for a new one), as
// realloc does: the new block, or null with block left untouched when memory
// runs out.  It lives in a file of its own, as supportAllocate does, so that
// a test program can link its own definition in front of the library's and
// make chosen resizes fail without a hook in the shipped code.
void* supportResize(void* block, std::size_t size);
