#pragma once
#include "stack_thread.h"

namespace mimetesting {

// onSmallStack: runs work() to its end on a fresh thread with the 1 MiB
// stack a Windows program's threads get by default, so that recursion over
// a deep or wide tree crashes the test rather than a host program; false
// when the thread could not be started.
template <class Work>
bool onSmallStack(Work work) {
  return runOnStack(
      1u << 20, [](void* argument) { (*static_cast<Work*>(argument))(); }, &work);
}

}  // namespace mimetesting
