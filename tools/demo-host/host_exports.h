#pragma once
// The stand-in host's plug-in API: every function of the host's list
// (frame/host_functions.h) exported by name from the executable, as a mail
// client does.  Variants of the host are built from the same source with
// one of these left out:
//   HOST_LACKS_GetVersion, HOST_LACKS_SetStatus, HOST_LACKS_NextUnread,
//   HOST_LACKS_Connect
// and HOST_VERSION_TEXT for the version text that BKA_GetVersion reports.
// Broken hosts: HOST_VERSION_NULL answers null; HOST_VERSION_BEFORE_NOACCESS
// and HOST_VERSION_BEFORE_GUARD answer the text without its terminator
// (with it, given HOST_VERSION_TERMINATED), its last byte the last one before
// a page the process may not read, or a guard page.

// How often the plug-in called BKA_GetVersion, and any other host function,
// since the process started.  A plug-in calls nothing but GetVersion.
int hostVersionCalls();
int hostOtherCalls();

// The version text this host reports, described for printing.
const char* hostVersionText();
