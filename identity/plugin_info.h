#pragma once
#include <cstdint>

#include "callback_abi.h"
#include "plugin_info_record.h"

// Fills the four texts of the host's record, each with its terminator and
// not a byte beyond; returns 0.  The description is string 1, converted to
// the system's code page and cut to 249 characters, or "N/A" when the
// string is missing.  A null record is left alone.
extern "C" int32_t PELLAMOR_CALLBACK BKC_OnPlugInInfo(PluginInfoRecord* record);
