#include "binding_win32.h"

#include <windows.h>

namespace {

void* mainModule() { return GetModuleHandleA(nullptr); }

HostFunction findExport(void* module, const char* name) {
  return reinterpret_cast<HostFunction>(GetProcAddress(static_cast<HMODULE>(module), name));
}

// The gate only needs to know whether the version text is longer than the
// longest old one, so no more than this many bytes are ever read of it.
constexpr int kLongestCounted = 8;

// readableByte: true when the byte at p lies on a committed page that may
// be read without a fault (no guard page, no access forbidden).
bool readableByte(const char* p) {
  MEMORY_BASIC_INFORMATION page;
  if (VirtualQuery(p, &page, sizeof page) == 0 || page.State != MEM_COMMIT) return false;
  if (page.Protect & (PAGE_GUARD | PAGE_NOACCESS)) return false;
  return (page.Protect & (PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE |
                          PAGE_EXECUTE_WRITECOPY)) != 0;
}

// The host's version text is the host's memory: a broken host may hand back
// null, or bytes that run into a page it may not read before any NUL.  The
// length is counted the way lstrlenA counts it (0 for null), but only up to
// kLongestCounted bytes and only over readable pages; a text that stops
// being readable before its terminator counts as kLongestCounted, too long
// for an old version, so it is never compared and the gate asks for
// BKA_SetStatus instead of reading past the end.
int textLength(const char* text) {
  if (text == nullptr) return 0;
  for (int length = 0; length < kLongestCounted; ++length) {
    if (!readableByte(text + length)) return kLongestCounted;
    if (text[length] == '\0') return length;
  }
  return kLongestCounted;
}

// Only called for a null text or one whose terminator lies within the
// bytes textLength has seen readable.  Null sorts first, as with lstrcmpA.
int compareText(const char* left, const char* right) {
  if (left == nullptr) return -1;
  return lstrcmpA(left, right);
}

}  // namespace

const BindingPlatform win32Platform = {mainModule, findExport, textLength, compareText};
