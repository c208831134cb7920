#pragma once
#include <cstddef>

// runOnStack: runs work(argument) on a new thread whose stack is
// stackBytes large and waits for it: the stack a Windows program's threads
// get by default (1 MiB), so that a test shows whether some input would
// exhaust it.  False when the thread cannot be started.
bool runOnStack(std::size_t stackBytes, void (*work)(void*), void* argument);
