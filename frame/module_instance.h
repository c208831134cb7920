#pragma once
#include <windows.h>

// The module's own instance handle, set at process attach before the host
// is bound and never changed afterwards; strings and the About box icon are
// loaded through it.
extern HINSTANCE moduleInstance;
