#pragma once
#include <cstddef>

// The host's information record, which the host owns and sizes and the
// plug-in fills (BKC_OnPlugInInfo).  Only these four texts are the
// plug-in's to write; a host's record may go on after them with fields of
// its own, which belong to the host.  Both sides of the contract, the
// module and the stand-in host, read the layout here.
struct PluginInfoRecord {
  char pluginName[80];
  char vendor[80];
  char version[80];
  char description[250];
};
static_assert(offsetof(PluginInfoRecord, vendor) == 80, "host layout");
static_assert(offsetof(PluginInfoRecord, version) == 160, "host layout");
static_assert(offsetof(PluginInfoRecord, description) == 240, "host layout");
