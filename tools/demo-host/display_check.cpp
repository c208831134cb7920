#include "display_check.h"

#include <windows.h>

#include <cstring>

namespace {

// True when the first graphics driver this Wine prefix asks for is the
// null driver.  Only Wine has the key; on Windows this is false.
bool wineDriverIsNull() {
  if (GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") == nullptr) return false;
  HKEY key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Wine\\Drivers", 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
    return false;
  }
  char drivers[256] = "";
  DWORD type = 0;
  DWORD size = sizeof drivers - 1;
  LONG status = RegQueryValueExA(key, "Graphics", nullptr, &type, reinterpret_cast<BYTE*>(drivers), &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || type != REG_SZ) return false;
  drivers[size < sizeof drivers ? size : sizeof drivers - 1] = '\0';
  // A list such as "null" or "null,x11": the first one that loads wins.
  return _strnicmp(drivers, "null", 4) == 0 && (drivers[4] == '\0' || drivers[4] == ',');
}

}  // namespace

const char* missingDisplay() {
  if (wineDriverIsNull()) return "the graphics driver of this Wine prefix is the null driver, which draws nothing";
  HWND probe = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  if (probe == nullptr) return "no window can be created (is there an X display?)";
  DestroyWindow(probe);
  return nullptr;
}
