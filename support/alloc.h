#pragma once
#include <cstddef>

// supportAllocate: the library's one source of heap memory for list nodes,
// their texts and MIME parts; null when memory runs out.  Every block is
// released with free().  It lives in a file of its own so that a test program
// can link its own definition in front of the library's and make chosen
// allocations fail: the paths taken when memory runs out are then tested
// without any hook in the shipped code.
void* supportAllocate(std::size_t size);
