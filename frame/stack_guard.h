#pragma once
// The value the compiler's stack protector keeps between a function's
// buffers and its return address.  The module brings its own guard instead
// of the compiler's support library, whose start-up code would pull in a
// cryptography DLL at load time.

// seedStackGuard: gives the guard a value of this process, mixed from the
// clocks, the process and thread ids and where the stack lies, with its
// lowest byte 0 so that a text copied over the guard cannot reproduce it.
// Called once, first thing at process attach, before any function that the
// protector watches has run; it must not itself be watched.
void seedStackGuard();
