#pragma once
#include "host_functions.h"

// The host's plug-in API, bound by name while the module loads.  Only
// GetVersion is ever called; the other entries are kept as the host's
// addresses so that a host lacking one of them is refused up front.

// An address the host exports; its real signature is the host's business.
using HostFunction = void (*)();
using HostVersionFunction = const char* (*)();

// What binding needs from the platform, behind one record so that the
// lookup order can be tested without a loader.  The module's own is
// win32Platform (binding_win32.h).
struct BindingPlatform {
  void* (*mainModule)();                                       // GetModuleHandleA(NULL)
  HostFunction (*findExport)(void* module, const char* name);  // GetProcAddress
  int (*textLength)(const char* text);                         // bounded, over readable pages
  int (*compareText)(const char* left, const char* right);     // lstrcmpA
};

// No constructor: the one static record is zero-initialised before any code
// of the module runs, so it starts unbound with every entry null, and a
// value-initialised local (HostApi{}) starts the same way.
struct HostApi {
  // One entry per host function, in the order of host_functions.h; each
  // bears the function's name without its "BKA_" prefix.
#define PELLAMOR_HOST_VERSION_ENTRY(name) HostVersionFunction name;
#define PELLAMOR_HOST_ENTRY(name) HostFunction name;
  PELLAMOR_HOST_FUNCTIONS(PELLAMOR_HOST_VERSION_ENTRY, PELLAMOR_HOST_ENTRY, PELLAMOR_HOST_ENTRY)
#undef PELLAMOR_HOST_VERSION_ENTRY
#undef PELLAMOR_HOST_ENTRY
  // Null exactly while unbound.  Taken without a reference on the host's
  // executable, so there is nothing to release.
  void* hostModule;

  // Binds the host's API through `platform`: 1 when bound, 0 when the host
  // lacks a required function or fails the version gate.  An already bound
  // record returns 1 at once without touching the platform.  After a failed
  // lookup the host is never called; after any failure hostModule is null
  // again and the entries found so far keep their values.
  int bind(const BindingPlatform& platform);
};

// The module's one record, bound at process attach.
extern HostApi hostApi;
