#include "plugin_info.h"

#include <windows.h>

#include "module_instance.h"
#include "plugin_identity.h"

// Copies `from` with its terminator: the host's field keeps whatever it
// held after that, as the host may rely on it.
static void copyText(char* to, const char* from) {
  do {
    *to++ = *from;
  } while (*from++ != '\0');
}

extern "C" int32_t PELLAMOR_CALLBACK BKC_OnPlugInInfo(PluginInfoRecord* record) {
  if (record == nullptr) return 0;
  char description[sizeof record->description] = "";
  if (LoadStringA(moduleInstance, kDescriptionString, description, sizeof description) <= 0) {
    copyText(description, "N/A");
  }
  copyText(record->pluginName, kPluginName);
  copyText(record->vendor, kVendorLine);
  copyText(record->version, kPluginVersion);
  copyText(record->description, description);
  return 0;
}
