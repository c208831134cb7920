#pragma once
#include <cstddef>

// kSmallStack: the stack a Windows program's threads get unless they ask for
// more (1 MiB).
constexpr std::size_t kSmallStack = 1u << 20;

// runOnStack: runs work(argument) on a new thread whose stack is
// stackBytes large and waits for it, so that a test shows whether some input
// would exhaust a stack of that size.  False when the thread cannot be
// started.
bool runOnStack(std::size_t stackBytes, void (*work)(void*), void* argument);

// onSmallStack: runs work() to its end on a fresh thread with kSmallStack,
// so that recursion over a deep or wide tree crashes the test rather than a
// host program; false when the thread could not be started.
template <class Work>
bool onSmallStack(Work work) {
  return runOnStack(
      kSmallStack, [](void* argument) { (*static_cast<Work*>(argument))(); }, &work);
}
