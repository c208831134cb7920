#pragma once
// SUPPORT_ADDRESS_SANITIZER is 1 when this file is compiled with
// AddressSanitizer (gcc says so with __SANITIZE_ADDRESS__, clang through
// __has_feature), else 0.  The code that must behave differently under the
// sanitizer (the block pool, the wide line scan) and the tests that know it
// ask this one place.
#if defined(__SANITIZE_ADDRESS__)
#define SUPPORT_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SUPPORT_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef SUPPORT_ADDRESS_SANITIZER
#define SUPPORT_ADDRESS_SANITIZER 0
#endif
