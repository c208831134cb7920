#include "host_exports.h"

#ifndef HOST_VERSION_TEXT
#define HOST_VERSION_TEXT "2.10.00"
#endif

namespace {
int versionCalls;
int otherCalls;
}  // namespace

int hostVersionCalls() { return versionCalls; }
int hostOtherCalls() { return otherCalls; }
const char* hostVersionText() { return HOST_VERSION_TEXT; }

#define HOST_EXPORT extern "C" __declspec(dllexport)

// Functions no variant leaves out.  Their real signatures do not matter to
// the plug-in, which never calls them; each only counts that it was called.
#define HOST_COMMON_FUNCTIONS(X)                                              \
  X(Command) X(GetWindowHandles) X(RegisterCommand) X(RegisterUICallback)    \
  X(GetDataFolder) X(GetTempFolder) X(GetTempFileName) X(GetCurrentMailBox)  \
  X(SetCurrentMailBox) X(GetCurrentFolder) X(SetCurrentFolder)               \
  X(GetFolderDisplayName) X(SetMessageText) X(GetCurrentMail)                \
  X(SetCurrentMail) X(GetNextMail) X(SetSel) X(AppendMessage)                \
  X(MoveSelectedMessages) X(GetStatus) X(ComposeMail) X(GetCharSet)          \
  X(GetSource) X(SetSource) X(GetHeader) X(GetText) X(SetText)               \
  X(GetSpecifiedHeader) X(SetSpecifiedHeader) X(CompGetCharSet)              \
  X(CompGetSource) X(CompSetSource) X(CompGetHeader)                         \
  X(CompGetSpecifiedHeader) X(CompSetSpecifiedHeader) X(CompGetText)         \
  X(CompSetText) X(CompAttachFile) X(Alloc) X(ReAlloc) X(Free)               \
  X(ISO_2022_JP) X(ISO_2022_KR) X(HZ_GB2312) X(ISO_8859_2) X(EUC_JP)         \
  X(UTF_7) X(UTF_8) X(B64Convert) X(QPConvert) X(MIMEHeader)                 \
  X(SerializeRcpts)

#define HOST_DEFINE(name) \
  HOST_EXPORT int BKA_##name() { return ++otherCalls, 0; }
HOST_COMMON_FUNCTIONS(HOST_DEFINE)

#ifndef HOST_LACKS_GetVersion
HOST_EXPORT const char* BKA_GetVersion() {
  ++versionCalls;
  return HOST_VERSION_TEXT;
}
#endif
#ifndef HOST_LACKS_SetStatus
HOST_DEFINE(SetStatus)
#endif
#ifndef HOST_LACKS_Connect
HOST_DEFINE(Connect)
#endif
#ifndef HOST_LACKS_NextUnread
HOST_DEFINE(NextUnread)
#endif
