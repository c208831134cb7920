#include "plugin_identity.h"

#include "version.h"

const char kPluginName[] = PELLAMOR_NAME;
const char kPluginVersion[] = PELLAMOR_VERSION_TEXT;

namespace {

// Reads the decimal number at text[at], skipping leading zeros as the
// version text writes them; stops at '.' or the end.
constexpr int versionNumberAt(const char* text, int at) {
  int n = 0;
  for (; text[at] >= '0' && text[at] <= '9'; ++at) n = n * 10 + (text[at] - '0');
  return n;
}

constexpr int afterDot(const char* text, int at) {
  while (text[at] && text[at] != '.') ++at;
  return text[at] ? at + 1 : at;
}

}  // namespace

// The version block's numbers and its texts come from the same header but
// are written twice there (the resource compiler cannot pad numbers with
// zeros); this keeps the two spellings from drifting apart.
static_assert(versionNumberAt(PELLAMOR_VERSION_TEXT, 0) == PELLAMOR_VERSION_MAJOR &&
                  versionNumberAt(PELLAMOR_VERSION_TEXT, afterDot(PELLAMOR_VERSION_TEXT, 0)) ==
                      PELLAMOR_VERSION_MINOR &&
                  versionNumberAt(PELLAMOR_VERSION_TEXT,
                                  afterDot(PELLAMOR_VERSION_TEXT, afterDot(PELLAMOR_VERSION_TEXT, 0))) ==
                      PELLAMOR_VERSION_BUILD,
              "PELLAMOR_VERSION_TEXT spells the version numbers");

// "(c) Остромир Клён <klen@pella.test>" in code page 1251, spelled out in
// bytes so that neither the compiler's nor the system's code page can
// change what the host receives.
const char kVendorLine[] = "(c) \xCE\xF1\xF2\xF0\xEE\xEC\xE8\xF0 \xCA\xEB\xB8\xED <klen@pella.test>";

static_assert(sizeof kVendorLine <= 80, "the vendor line and its terminator fit the host's field");
