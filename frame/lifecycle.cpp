#include "callback_abi.h"

// The host announces start and exit; the icon set has nothing to set up or
// tear down, so both only acknowledge with 0.
extern "C" int PELLAMOR_CALLBACK BKC_OnStart() { return 0; }

extern "C" int PELLAMOR_CALLBACK BKC_OnExit() { return 0; }
