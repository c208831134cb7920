#include "stdcall_probe.h"

ProbedCall callAsHost(const void* function, const uint32_t* arguments, int count) {
  int32_t result;
  int32_t shift;
  // esi keeps the stack pointer from before the pushes; stdcall callees
  // preserve esi, edi and ebx, so they survive the call.
  asm volatile(
      "movl %%esp, %%esi\n\t"
      "jecxz 2f\n"
      "1:\n\t"
      "pushl -4(%%edi,%%ecx,4)\n\t"
      "loop 1b\n"
      "2:\n\t"
      "call *%%ebx\n\t"
      "movl %%esp, %%edx\n\t"
      "subl %%esi, %%edx\n\t"
      "movl %%esi, %%esp\n\t"
      : "=a"(result), "=d"(shift), "+c"(count)
      : "D"(arguments), "b"(function)
      : "esi", "memory", "cc");
  return ProbedCall{result, shift};
}
