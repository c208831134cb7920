#pragma once
// The host's plug-in API: every function the host exports for plug-ins,
// each written once, in the order of the binding record.  Whoever needs the
// list (the binding, the stand-in host, the tests) expands it with three
// macros of its own, one for each kind of function:
//   VERSION(name)   BKA_GetVersion, the only function the plug-in calls;
//                   it returns the host's version text
//   REQUIRED(name)  a host lacking it cannot load the plug-in
//   OPTIONAL(name)  BKA_SetStatus and BKA_NextUnread, which older hosts may
//                   lack (the binding says when SetStatus is required)
// `name` is the export's name without its "BKA_" prefix.
// clang-format off
#define PELLAMOR_HOST_FUNCTIONS(VERSION, REQUIRED, OPTIONAL)                 \
  VERSION(GetVersion)                                                        \
  REQUIRED(Command) REQUIRED(GetWindowHandles) REQUIRED(RegisterCommand)     \
  REQUIRED(RegisterUICallback) REQUIRED(GetDataFolder)                       \
  REQUIRED(GetTempFolder) REQUIRED(GetTempFileName)                          \
  REQUIRED(GetCurrentMailBox) REQUIRED(SetCurrentMailBox)                    \
  REQUIRED(GetCurrentFolder) REQUIRED(SetCurrentFolder)                      \
  REQUIRED(GetFolderDisplayName) REQUIRED(SetMessageText)                    \
  REQUIRED(GetCurrentMail) REQUIRED(SetCurrentMail) REQUIRED(GetNextMail)    \
  REQUIRED(SetSel) REQUIRED(AppendMessage) REQUIRED(MoveSelectedMessages)    \
  REQUIRED(GetStatus) OPTIONAL(SetStatus) REQUIRED(ComposeMail)              \
  REQUIRED(GetCharSet) REQUIRED(GetSource) REQUIRED(SetSource)               \
  REQUIRED(GetHeader) REQUIRED(GetText) REQUIRED(SetText)                    \
  REQUIRED(GetSpecifiedHeader) REQUIRED(SetSpecifiedHeader)                  \
  REQUIRED(CompGetCharSet) REQUIRED(CompGetSource) REQUIRED(CompSetSource)   \
  REQUIRED(CompGetHeader) REQUIRED(CompGetSpecifiedHeader)                   \
  REQUIRED(CompSetSpecifiedHeader) REQUIRED(CompGetText)                     \
  REQUIRED(CompSetText) REQUIRED(CompAttachFile) REQUIRED(Alloc)             \
  REQUIRED(ReAlloc) REQUIRED(Free) REQUIRED(ISO_2022_JP)                     \
  REQUIRED(ISO_2022_KR) REQUIRED(HZ_GB2312) REQUIRED(ISO_8859_2)             \
  REQUIRED(EUC_JP) REQUIRED(UTF_7) REQUIRED(UTF_8) REQUIRED(B64Convert)      \
  REQUIRED(QPConvert) REQUIRED(MIMEHeader) REQUIRED(SerializeRcpts)          \
  REQUIRED(Connect) OPTIONAL(NextUnread)
// clang-format on

// The export name of the host function `name`, as a string literal.
#define PELLAMOR_HOST_EXPORT_NAME(name) "BKA_" #name

// Expands to nothing: for the kinds a use of the list leaves out.
#define PELLAMOR_HOST_SKIP(name)
