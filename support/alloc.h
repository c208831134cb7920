#pragma once
#include <cstddef>

// The library's sources of memory.  They live in a file of their own so that
// a test program can link its own definitions in front of the library's and
// make chosen allocations fail: the paths taken when memory runs out are
// then tested without any hook in the shipped code.  A program that replaces
// one of them replaces all three.

// supportAllocate: heap blocks released with free(): whatever the library
// hands to its callers (a serialized text), texts a caller may replace, and
// blocks that grow with supportResize.  Null when memory runs out.
void* supportAllocate(std::size_t size);

// supportTakeBlock: a block for a list node (with its text) or a MIME part,
// from the library's private pool; null when memory runs out.  Released with
// supportGiveBlock, never with free().
void* supportTakeBlock(std::size_t size);

// supportGiveBlock: releases a block from supportTakeBlock; null does
// nothing.
void supportGiveBlock(void* block);
