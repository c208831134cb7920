#include "host_api.h"

namespace {

// Every required entry after GetVersion, in record order.  The optional
// ones are looked up after all of these, although SetStatus sits between
// GetStatus and ComposeMail in the record.
struct RequiredLookup {
  const char* exportName;
  HostFunction HostApi::*entry;
};

#define PELLAMOR_HOST_LOOKUP(name) {PELLAMOR_HOST_EXPORT_NAME(name), &HostApi::name},
constexpr RequiredLookup kRequiredAfterVersion[] = {
    PELLAMOR_HOST_FUNCTIONS(PELLAMOR_HOST_SKIP, PELLAMOR_HOST_LOOKUP, PELLAMOR_HOST_SKIP)};
#undef PELLAMOR_HOST_LOOKUP
static_assert(sizeof kRequiredAfterVersion / sizeof kRequiredAfterVersion[0] == 53,
              "54 required lookups: GetVersion and these");

// Hosts older than this one may lack BKA_SetStatus; anything newer, or any
// version text too long to be one of the old ones, must have it.
constexpr char kFirstVersionWithSetStatus[] = "2.00.06";
constexpr int kLongestOldVersionText = 7;

}  // namespace

HostApi hostApi;

// Returns 0 after leaving the record unbound, so that every failure path
// ends the same way.
static int refuse(HostApi& api) {
  api.hostModule = nullptr;
  return 0;
}

int HostApi::bind(const BindingPlatform& platform) {
  if (hostModule != nullptr) return 1;
  hostModule = platform.mainModule();
  if (hostModule == nullptr) return 0;

  GetVersion =
      reinterpret_cast<HostVersionFunction>(platform.findExport(hostModule, PELLAMOR_HOST_EXPORT_NAME(GetVersion)));
  if (GetVersion == nullptr) return refuse(*this);
  for (const RequiredLookup& lookup : kRequiredAfterVersion) {
    HostFunction found = platform.findExport(hostModule, lookup.exportName);
    this->*lookup.entry = found;
    if (found == nullptr) return refuse(*this);
  }
  SetStatus = platform.findExport(hostModule, PELLAMOR_HOST_EXPORT_NAME(SetStatus));
  NextUnread = platform.findExport(hostModule, PELLAMOR_HOST_EXPORT_NAME(NextUnread));

  const char* version = GetVersion();
  bool oldHost = platform.textLength(version) <= kLongestOldVersionText &&
                 platform.compareText(version, kFirstVersionWithSetStatus) < 0;
  if (oldHost || SetStatus != nullptr) return 1;
  return refuse(*this);
}
