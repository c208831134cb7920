#include <windows.h>

#include "host_api.h"
#include "module_instance.h"

HINSTANCE moduleInstance;

// The loader's notification.  Only process attach does anything: it binds
// the host, and a host that cannot be served makes the load fail without a
// word.  Detaching releases nothing because binding took nothing.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  moduleInstance = instance;
  return hostApi.bind() ? TRUE : FALSE;
}
