/*
 * Exports the BKA_* functions a plug-in looks up by name and counts the calls made to them.
 * Build-time macros choose one versionAnswer, which BKA_GetVersion hands to the plug-in, and a
 * matching hostVersionText, which describes that answer in a form that can be printed. Other
 * macros leave single exports out, so a lookup of that name fails.
 */
#include "host_exports.h"

#include <windows.h>

#include <cstring>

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
// Has no caller when HOST_LACKS_GetVersion is also defined, hence maybe_unused here and in the
// other variants.
[[maybe_unused]] const char* versionAnswer() { return nullptr; }
}  // namespace
const char* hostVersionText() { return "(null)"; }
#elif defined(HOST_VERSION_BEFORE_NOACCESS) || defined(HOST_VERSION_BEFORE_GUARD)
namespace {
// The text's bytes end exactly where the next page begins, a page the
// process may not read (or a guard page); without HOST_VERSION_TERMINATED
// the terminator is left out, as a broken host might leave it.
[[maybe_unused]] const char* versionAnswer() {
  // Kept after the first success, so later calls return the same pointer and allocate nothing
  // more.
  static const char* text = nullptr;
  if (text != nullptr) return text;
  SYSTEM_INFO system;
  GetSystemInfo(&system);
  const DWORD page = system.dwPageSize;
  // The first page holds the text at its end, the second becomes the fence.
  char* pages = static_cast<char*>(VirtualAlloc(nullptr, 2 * page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
  DWORD old = 0;
#if defined(HOST_VERSION_BEFORE_GUARD)
  // A guard page raises its exception on the first touch only and is then an ordinary readable
  // page, whereas PAGE_NOACCESS faults on every touch.
  const DWORD fence = PAGE_READWRITE | PAGE_GUARD;
#else
  const DWORD fence = PAGE_NOACCESS;
#endif
  // VirtualProtect fails without a place to store the old protection, so old is passed although
  // its value is not used.
  if (pages == nullptr || !VirtualProtect(pages + page, page, fence, &old)) return nullptr;
#if defined(HOST_VERSION_TERMINATED)
  // sizeof a string literal counts the terminator: 8 for "2.10.00", against 7 in the other branch.
  const size_t length = sizeof HOST_VERSION_TEXT;
#else
  const size_t length = sizeof HOST_VERSION_TEXT - 1;
#endif
  // With 4096-byte pages and length 7 the text fills offsets 4089 to 4095, so reading one byte
  // more touches the fence.
  std::memcpy(pages + page - length, HOST_VERSION_TEXT, length);
  text = pages + page - length;
  return text;
}
}  // namespace
// Joined by literal concatenation, so HOST_VERSION_TEXT must be defined as a quoted string, not as
// a pointer.
const char* hostVersionText() { return HOST_VERSION_TEXT ", its bytes ending where a page it may not read begins"; }
#else
namespace {
[[maybe_unused]] const char* versionAnswer() { return HOST_VERSION_TEXT; }
}  // namespace
const char* hostVersionText() { return HOST_VERSION_TEXT; }
#endif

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

// The comma operator counts the call first and then yields 0 as the result.
#define HOST_DEFINE(name) \
  HOST_EXPORT int BKA_##name() { return ++otherCalls, 0; }
HOST_COMMON_FUNCTIONS(HOST_DEFINE)

#ifndef HOST_LACKS_GetVersion
HOST_EXPORT const char* BKA_GetVersion() {
  ++versionCalls;
  return versionAnswer();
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
