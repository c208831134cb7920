#include "alloc.h"

#include <cstdlib>

void* supportAllocate(std::size_t size) { return std::malloc(size); }
