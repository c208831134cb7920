#pragma once
// The host calls every export with the callee cleaning the stack.  On the
// 32-bit target that is stdcall; natively the attribute means nothing, so
// the same sources build for the host-side unit tests.
#if defined(__i386__)
#define PELLAMOR_CALLBACK __attribute__((stdcall))
#else
#define PELLAMOR_CALLBACK
#endif
