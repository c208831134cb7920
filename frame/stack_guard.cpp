#include "stack_guard.h"

#include <windows.h>

// The guard before seeding: any fixed value with a NUL byte does, since no
// watched function runs before the entry function seeds it.
extern "C" {
UINT_PTR __stack_chk_guard = 0x2F8E5A00;

// A function found its guard overwritten: its stack is no longer what it
// wrote, so nothing of it may run on.  Ends the process at once with the
// status the platform has for exactly this, without unwinding or calling
// anything that might use the damaged stack.
__attribute__((noreturn)) void __stack_chk_fail() {
  TerminateProcess(GetCurrentProcess(), 0xC0000409);  // STATUS_STACK_BUFFER_OVERRUN
  __builtin_trap();
}
}

__attribute__((no_stack_protector)) void seedStackGuard() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  UINT_PTR mixed = now.dwLowDateTime ^ now.dwHighDateTime;
  mixed ^= GetCurrentProcessId() << 8;
  mixed ^= GetCurrentThreadId() << 16;
  mixed ^= GetTickCount();
  mixed ^= counter.LowPart ^ (counter.HighPart << 12);
  mixed ^= reinterpret_cast<UINT_PTR>(&counter) << 4;
  mixed *= 0x9E3779B1u;  // spreads the low-order variation over every byte
  mixed &= ~static_cast<UINT_PTR>(0xFF);
  __stack_chk_guard = mixed != 0 ? mixed : 0x2F8E5A00;
}
