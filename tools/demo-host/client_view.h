#pragma once
// The icon set as the mail client shows it: one window of the system's
// own controls (toolbars, tree views, list views, image lists, icons)
// filled with what the plug-in answers to each of the client's requests.
#include <windows.h>

#include <cstdint>

using RequestResource = int32_t(__stdcall*)(int32_t, int32_t, void*);

// Builds the view of `plugin` (loaded, not null), asking `request` (its
// BKC_OnRequestResource) for every picture, and prints what each control
// holds, read back from the control.  With `show` the window is shown and
// runs until it is closed; otherwise it is destroyed at once, which works
// without a display.  Returns 0 when every control got its images from the
// plug-in, 1 when one did not (the line says which).
int runClientView(HMODULE plugin, RequestResource request, bool show);
