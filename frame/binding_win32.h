#pragma once
#include "host_api.h"

// The binding's platform in the running process: the main module, its
// exports, and the version text read only as far as the gate needs and only
// over readable pages.
extern const BindingPlatform win32Platform;
