#include "host_exports.h"

#include <windows.h>

#include <cstring>

#include "host_functions.h"

#ifndef HOST_VERSION_TEXT
#define HOST_VERSION_TEXT "2.10.00"
#endif

namespace {
int versionCalls;
int otherCalls;
}  // namespace

int hostVersionCalls() { return versionCalls; }
int hostOtherCalls() { return otherCalls; }

#if defined(HOST_VERSION_NULL)
namespace {
[[maybe_unused]] const char* versionAnswer() { return nullptr; }
}  // namespace
const char* hostVersionText() { return "(null)"; }
#elif defined(HOST_VERSION_BEFORE_NOACCESS) || defined(HOST_VERSION_BEFORE_GUARD)
namespace {
// The text's bytes end exactly where the next page begins, a page the
// process may not read (or a guard page); without HOST_VERSION_TERMINATED
// the terminator is left out, as a broken host might leave it.
[[maybe_unused]] const char* versionAnswer() {
  static const char* text = nullptr;
  if (text != nullptr) return text;
  SYSTEM_INFO system;
  GetSystemInfo(&system);
  const DWORD page = system.dwPageSize;
  char* pages = static_cast<char*>(VirtualAlloc(nullptr, 2 * page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
  DWORD old = 0;
#if defined(HOST_VERSION_BEFORE_GUARD)
  const DWORD fence = PAGE_READWRITE | PAGE_GUARD;
#else
  const DWORD fence = PAGE_NOACCESS;
#endif
  if (pages == nullptr || !VirtualProtect(pages + page, page, fence, &old)) return nullptr;
#if defined(HOST_VERSION_TERMINATED)
  const size_t length = sizeof HOST_VERSION_TEXT;
#else
  const size_t length = sizeof HOST_VERSION_TEXT - 1;
#endif
  std::memcpy(pages + page - length, HOST_VERSION_TEXT, length);
  text = pages + page - length;
  return text;
}
}  // namespace
const char* hostVersionText() { return HOST_VERSION_TEXT ", its bytes ending where a page it may not read begins"; }
#else
namespace {
[[maybe_unused]] const char* versionAnswer() { return HOST_VERSION_TEXT; }
}  // namespace
const char* hostVersionText() { return HOST_VERSION_TEXT; }
#endif

// A variant leaves a function out by exporting it under a name that the
// plug-in never looks for.
#ifdef HOST_LACKS_GetVersion
#define BKA_GetVersion hostLeavesOut_GetVersion
#endif
#ifdef HOST_LACKS_SetStatus
#define BKA_SetStatus hostLeavesOut_SetStatus
#endif
#ifdef HOST_LACKS_Connect
#define BKA_Connect hostLeavesOut_Connect
#endif
#ifdef HOST_LACKS_NextUnread
#define BKA_NextUnread hostLeavesOut_NextUnread
#endif

#define HOST_EXPORT extern "C" __declspec(dllexport)

// GetVersion reports this host's version text; every other function only
// counts that it was called, since the plug-in must call none of them.
// Their real signatures do not matter to the plug-in.
#define HOST_DEFINE_VERSION(name) \
  HOST_EXPORT const char* BKA_##name() { return ++versionCalls, versionAnswer(); }
#define HOST_DEFINE(name) \
  HOST_EXPORT int BKA_##name() { return ++otherCalls, 0; }
PELLAMOR_HOST_FUNCTIONS(HOST_DEFINE_VERSION, HOST_DEFINE, HOST_DEFINE)
