// A plug-in that lacks three of its five exports: it loads, but a host
// cannot use it.
#include <cstdint>

extern "C" int32_t __stdcall BKC_OnStart() { return 0; }
extern "C" int32_t __stdcall BKC_OnExit() { return 0; }
