#pragma once
#include <cstdint>

// What came back from a call made the way the host makes it, and how far
// the stack pointer moved across it: 0 when the callee removed exactly the
// arguments it was given, as the host's calling convention requires.
struct ProbedCall {
  int32_t result;
  int32_t stackShift;
};

// Pushes `count` 32-bit arguments right to left, calls `function` and
// restores the stack pointer whatever the callee did to it, so that a
// wrong convention shows as a number instead of a crash.
ProbedCall callAsHost(const void* function, const uint32_t* arguments, int count);
