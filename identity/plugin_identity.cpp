#include "plugin_identity.h"

const char kPluginName[] = "Vestrak - Pellamor";
const char kPluginVersion[] = "1.00.0001";

// "(c) Остромир Клён <klen@pella.test>" in code page 1251, spelled out in
// bytes so that neither the compiler's nor the system's code page can
// change what the host receives.
const char kVendorLine[] =
    "(c) \xCE\xF1\xF2\xF0\xEE\xEC\xE8\xF0 \xCA\xEB\xB8\xED <klen@pella.test>";

static_assert(sizeof kVendorLine <= 80, "the vendor line and its terminator fit the host's field");
