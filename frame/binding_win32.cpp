#include <windows.h>

#include "host_api.h"

namespace {

void* mainModule() { return GetModuleHandleA(nullptr); }

HostFunction findExport(void* module, const char* name) {
  return reinterpret_cast<HostFunction>(
      GetProcAddress(static_cast<HMODULE>(module), name));
}

int textLength(const char* text) { return lstrlenA(text); }

int compareText(const char* left, const char* right) { return lstrcmpA(left, right); }

constexpr BindingPlatform kWin32Platform = {mainModule, findExport, textLength, compareText};

}  // namespace

int HostApi::bind() { return bindWith(kWin32Platform); }
