#pragma once
#include <cstdint>

#include "callback_abi.h"

// The identifier of the module's resource that stands in for the host's
// picture `requestCode` when the host needs `imageCount` images of it, or 0
// when the module offers nothing for that request.  Pure: no state, no
// resource is opened.
int32_t resolveResource(int32_t requestCode, int32_t imageCount);

// The host's entry for resource requests.  The third argument exists only
// because the host passes it; it is never read, so any value, null
// included, gives the same answer.
extern "C" int32_t PELLAMOR_CALLBACK BKC_OnRequestResource(int32_t requestCode, int32_t imageCount, void* unused);
