#pragma once
// The stand-in host's plug-in API: every BKA_* function exported by name
// from the executable, as a mail client does.  Variants of the host are
// built from the same source with one of these left out:
//   HOST_LACKS_GetVersion, HOST_LACKS_SetStatus, HOST_LACKS_NextUnread,
//   HOST_LACKS_Connect
// and HOST_VERSION_TEXT for the version text that BKA_GetVersion reports.

// How often the plug-in called BKA_GetVersion, and any other host function,
// since the process started.  A plug-in calls nothing but GetVersion.
int hostVersionCalls();
int hostOtherCalls();

// The version text this host reports.
const char* hostVersionText();
