#pragma once
#include <cstddef>
#include <cstdint>

#include "callback_abi.h"

// The host's information record, owned and sized by the host.  Only these
// four texts are ours to write; everything else in it belongs to the host.
struct PluginInfoRecord {
  char pluginName[80];
  char vendor[80];
  char version[80];
  char description[250];
};
static_assert(offsetof(PluginInfoRecord, vendor) == 80, "host layout");
static_assert(offsetof(PluginInfoRecord, version) == 160, "host layout");
static_assert(offsetof(PluginInfoRecord, description) == 240, "host layout");

// Fills the four texts of the host's record, each with its terminator and
// not a byte beyond; returns 0.  The description is string 1, converted to
// the system's code page and cut to 249 characters, or "N/A" when the
// string is missing.  A null record is left alone.
extern "C" int32_t PELLAMOR_CALLBACK BKC_OnPlugInInfo(PluginInfoRecord* record);
