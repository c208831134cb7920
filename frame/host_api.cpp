#include "host_api.h"

namespace {

// Every required entry after GetVersion, in record order; SetStatus sits
// between GetStatus and ComposeMail in the record but is looked up later.
struct RequiredLookup {
  const char* exportName;
  HostFunction HostApi::*entry;
};

constexpr RequiredLookup kRequiredAfterVersion[] = {
    {"BKA_Command", &HostApi::Command},
    {"BKA_GetWindowHandles", &HostApi::GetWindowHandles},
    {"BKA_RegisterCommand", &HostApi::RegisterCommand},
    {"BKA_RegisterUICallback", &HostApi::RegisterUICallback},
    {"BKA_GetDataFolder", &HostApi::GetDataFolder},
    {"BKA_GetTempFolder", &HostApi::GetTempFolder},
    {"BKA_GetTempFileName", &HostApi::GetTempFileName},
    {"BKA_GetCurrentMailBox", &HostApi::GetCurrentMailBox},
    {"BKA_SetCurrentMailBox", &HostApi::SetCurrentMailBox},
    {"BKA_GetCurrentFolder", &HostApi::GetCurrentFolder},
    {"BKA_SetCurrentFolder", &HostApi::SetCurrentFolder},
    {"BKA_GetFolderDisplayName", &HostApi::GetFolderDisplayName},
    {"BKA_SetMessageText", &HostApi::SetMessageText},
    {"BKA_GetCurrentMail", &HostApi::GetCurrentMail},
    {"BKA_SetCurrentMail", &HostApi::SetCurrentMail},
    {"BKA_GetNextMail", &HostApi::GetNextMail},
    {"BKA_SetSel", &HostApi::SetSel},
    {"BKA_AppendMessage", &HostApi::AppendMessage},
    {"BKA_MoveSelectedMessages", &HostApi::MoveSelectedMessages},
    {"BKA_GetStatus", &HostApi::GetStatus},
    {"BKA_ComposeMail", &HostApi::ComposeMail},
    {"BKA_GetCharSet", &HostApi::GetCharSet},
    {"BKA_GetSource", &HostApi::GetSource},
    {"BKA_SetSource", &HostApi::SetSource},
    {"BKA_GetHeader", &HostApi::GetHeader},
    {"BKA_GetText", &HostApi::GetText},
    {"BKA_SetText", &HostApi::SetText},
    {"BKA_GetSpecifiedHeader", &HostApi::GetSpecifiedHeader},
    {"BKA_SetSpecifiedHeader", &HostApi::SetSpecifiedHeader},
    {"BKA_CompGetCharSet", &HostApi::CompGetCharSet},
    {"BKA_CompGetSource", &HostApi::CompGetSource},
    {"BKA_CompSetSource", &HostApi::CompSetSource},
    {"BKA_CompGetHeader", &HostApi::CompGetHeader},
    {"BKA_CompGetSpecifiedHeader", &HostApi::CompGetSpecifiedHeader},
    {"BKA_CompSetSpecifiedHeader", &HostApi::CompSetSpecifiedHeader},
    {"BKA_CompGetText", &HostApi::CompGetText},
    {"BKA_CompSetText", &HostApi::CompSetText},
    {"BKA_CompAttachFile", &HostApi::CompAttachFile},
    {"BKA_Alloc", &HostApi::Alloc},
    {"BKA_ReAlloc", &HostApi::ReAlloc},
    {"BKA_Free", &HostApi::Free},
    {"BKA_ISO_2022_JP", &HostApi::ISO_2022_JP},
    {"BKA_ISO_2022_KR", &HostApi::ISO_2022_KR},
    {"BKA_HZ_GB2312", &HostApi::HZ_GB2312},
    {"BKA_ISO_8859_2", &HostApi::ISO_8859_2},
    {"BKA_EUC_JP", &HostApi::EUC_JP},
    {"BKA_UTF_7", &HostApi::UTF_7},
    {"BKA_UTF_8", &HostApi::UTF_8},
    {"BKA_B64Convert", &HostApi::B64Convert},
    {"BKA_QPConvert", &HostApi::QPConvert},
    {"BKA_MIMEHeader", &HostApi::MIMEHeader},
    {"BKA_SerializeRcpts", &HostApi::SerializeRcpts},
    {"BKA_Connect", &HostApi::Connect},
};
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

int HostApi::bindWith(const BindingPlatform& platform) {
  if (hostModule != nullptr) return 1;
  hostModule = platform.mainModule();
  if (hostModule == nullptr) return 0;

  GetVersion = reinterpret_cast<HostVersionFunction>(
      platform.findExport(hostModule, "BKA_GetVersion"));
  if (GetVersion == nullptr) return refuse(*this);
  for (const RequiredLookup& lookup : kRequiredAfterVersion) {
    HostFunction found = platform.findExport(hostModule, lookup.exportName);
    this->*lookup.entry = found;
    if (found == nullptr) return refuse(*this);
  }
  SetStatus = platform.findExport(hostModule, "BKA_SetStatus");
  NextUnread = platform.findExport(hostModule, "BKA_NextUnread");

  const char* version = GetVersion();
  bool oldHost = platform.textLength(version) <= kLongestOldVersionText &&
                 platform.compareText(version, kFirstVersionWithSetStatus) < 0;
  if (oldHost || SetStatus != nullptr) return 1;
  return refuse(*this);
}
