#pragma once
// The host's plug-in API, bound by name while the module loads.  Only
// GetVersion is ever called; the other entries are kept as the host's
// addresses so that a host lacking one of them is refused up front.

// An address the host exports; its real signature is the host's business.
using HostFunction = void (*)();
using HostVersionFunction = const char* (*)();

// What binding needs from the platform, behind one record so that the
// lookup order can be tested without a loader.
struct BindingPlatform {
  void* (*mainModule)();                                   // GetModuleHandleA(NULL)
  HostFunction (*findExport)(void* module, const char* name);  // GetProcAddress
  int (*textLength)(const char* text);                     // lstrlenA
  int (*compareText)(const char* left, const char* right); // lstrcmpA
};

// No constructor: the one static record is zero-initialised before any code
// of the module runs, so it starts unbound with every entry null, and a
// value-initialised local (HostApi{}) starts the same way.
struct HostApi {
  HostVersionFunction GetVersion;
  HostFunction Command;
  HostFunction GetWindowHandles;
  HostFunction RegisterCommand;
  HostFunction RegisterUICallback;
  HostFunction GetDataFolder;
  HostFunction GetTempFolder;
  HostFunction GetTempFileName;
  HostFunction GetCurrentMailBox;
  HostFunction SetCurrentMailBox;
  HostFunction GetCurrentFolder;
  HostFunction SetCurrentFolder;
  HostFunction GetFolderDisplayName;
  HostFunction SetMessageText;
  HostFunction GetCurrentMail;
  HostFunction SetCurrentMail;
  HostFunction GetNextMail;
  HostFunction SetSel;
  HostFunction AppendMessage;
  HostFunction MoveSelectedMessages;
  HostFunction GetStatus;
  HostFunction SetStatus;
  HostFunction ComposeMail;
  HostFunction GetCharSet;
  HostFunction GetSource;
  HostFunction SetSource;
  HostFunction GetHeader;
  HostFunction GetText;
  HostFunction SetText;
  HostFunction GetSpecifiedHeader;
  HostFunction SetSpecifiedHeader;
  HostFunction CompGetCharSet;
  HostFunction CompGetSource;
  HostFunction CompSetSource;
  HostFunction CompGetHeader;
  HostFunction CompGetSpecifiedHeader;
  HostFunction CompSetSpecifiedHeader;
  HostFunction CompGetText;
  HostFunction CompSetText;
  HostFunction CompAttachFile;
  HostFunction Alloc;
  HostFunction ReAlloc;
  HostFunction Free;
  HostFunction ISO_2022_JP;
  HostFunction ISO_2022_KR;
  HostFunction HZ_GB2312;
  HostFunction ISO_8859_2;
  HostFunction EUC_JP;
  HostFunction UTF_7;
  HostFunction UTF_8;
  HostFunction B64Convert;
  HostFunction QPConvert;
  HostFunction MIMEHeader;
  HostFunction SerializeRcpts;
  HostFunction Connect;
  HostFunction NextUnread;
  // Null exactly while unbound.  Taken without a reference on the host's
  // executable, so there is nothing to release.
  void* hostModule;

  // Binds through the running platform.  TRUE (1) when bound, FALSE (0)
  // when the host lacks a required function or fails the version gate.
  int bind();

  // The same with the platform handed in.  An already bound record returns
  // 1 at once without touching the platform.  After a failed lookup the
  // host is never called; after any failure hostModule is null again and
  // the entries found so far keep their values.
  int bindWith(const BindingPlatform& platform);
};

// The module's one record, bound at process attach.
extern HostApi hostApi;
