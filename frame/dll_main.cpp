#include <windows.h>

#include "binding_win32.h"
#include "host_api.h"
#include "module_instance.h"
#include "stack_guard.h"

HINSTANCE moduleInstance;

// The loader's notification, and the module's entry point itself: no
// run-time start-up code runs before it.  Only process attach does anything:
// it seeds the stack guard before any watched function runs (so this one is
// never watched), then binds the host, and a host that cannot be served
// makes the load fail without a word.  Detaching releases nothing because
// binding took nothing.
extern "C" __attribute__((no_stack_protector)) BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  seedStackGuard();
  moduleInstance = instance;
  return hostApi.bind(win32Platform) ? TRUE : FALSE;
}
