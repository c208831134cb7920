/*
 * Forwards pool blocks to the block pool and plain blocks to malloc.
 */
#include "alloc.h"

#include <cstdlib>

#include "block_pool.h"

void* supportAllocate(std::size_t size) { return std::malloc(size); }

void* supportTakeBlock(std::size_t size) { return blockPoolTake(size); }

void supportGiveBlock(void* block) { blockPoolGive(block); }
