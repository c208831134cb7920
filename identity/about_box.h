#pragma once
#include <windows.h>

#include <cstdint>

#include "callback_abi.h"

// Shows the modal About box owned by `owner` (null: task-modal without an
// owner) and returns when the user has closed it.  Missing strings leave
// the caption or the text empty; nothing is reported.
void showAboutBox(HWND owner);

// The host's setup entry: the plug-in has no settings, so setup is the
// About box.  Returns 1 once the box is closed.
extern "C" int32_t PELLAMOR_CALLBACK BKC_OnPlugInSetup(HWND owner);
