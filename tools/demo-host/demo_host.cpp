// The stand-in mail client: loads the plug-in the way the host does and
// prints what the host gets from it.
//
//   demo-host PLUGIN.DLL              the information record and the answer
//                                     to every request the plug-in answers
//   demo-host PLUGIN.DLL --about      the same, then the About box; waits
//                                     until the box is closed
//   demo-host PLUGIN.DLL --load-only  only whether the load succeeds, for
//                                     the loader tests of host variants
//
// Exit status: 0 loaded, 1 not loaded or not usable (the reason is
// printed), 2 usage.
//
// The program runs in code page 1251 (its manifest asks for it), the code
// page of the host the plug-in's texts are written for, so the description
// comes back readable whatever the system's code page.
#include <windows.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "host_exports.h"

namespace {

using StartExit = int32_t(__stdcall*)();
using PlugInSetup = int32_t(__stdcall*)(HWND);
using PlugInInfo = int32_t(__stdcall*)(void*);
using RequestResource = int32_t(__stdcall*)(int32_t, int32_t, void*);

// The export `name` of `module` as a function of type F, or null.
template <typename F>
F exportOf(HMODULE module, const char* name) {
  return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// True when the file at `path` starts like a 32-bit Windows DLL: an MZ
// header pointing at a PE header for the i386 machine with the DLL flag.
// Only read to explain a failed load.
bool looksLike32BitDll(const char* path) {
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  unsigned char head[4096];
  DWORD got = 0;
  bool read = ReadFile(file, head, sizeof head, &got, nullptr) != 0;
  CloseHandle(file);
  if (!read || got < 0x40 || head[0] != 'M' || head[1] != 'Z') return false;
  uint32_t pe;
  std::memcpy(&pe, head + 0x3C, sizeof pe);
  if (pe > got - 24 || std::memcmp(head + pe, "PE\0\0", 4) != 0) return false;
  uint16_t machine;
  uint16_t characteristics;
  std::memcpy(&machine, head + pe + 4, sizeof machine);
  std::memcpy(&characteristics, head + pe + 22, sizeof characteristics);
  return machine == IMAGE_FILE_MACHINE_I386 && (characteristics & IMAGE_FILE_DLL) != 0;
}

// Prints why LoadLibraryA(path) failed with `error`, in words.
void printLoadFailure(const char* path, DWORD error) {
  if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) {
    std::printf("refused: %s: file not found\n", path);
  } else if (!looksLike32BitDll(path)) {
    std::printf("refused: %s: not a 32-bit Windows DLL\n", path);
  } else if (error == ERROR_DLL_INIT_FAILED) {
    // The entry function said FALSE: the plug-in's binding refused this
    // host (a required function missing, or the version gate).
    std::printf("refused: the plug-in declined this host (its binding refused, error %lu)\n",
                static_cast<unsigned long>(error));
  } else {
    char text[256] = "";
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                   text, sizeof text, nullptr);
    std::size_t length = std::strlen(text);
    while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r')) text[--length] = '\0';
    std::printf("refused: error %lu: %s\n", static_cast<unsigned long>(error), text);
  }
}

// The host's record: four texts at fixed places, and room after them.
struct InfoRecord {
  char pluginName[80];
  char vendor[80];
  char version[80];
  char description[250];
  char hostsOwn[270];
};

// Prints 8-bit text of `codePage` as UTF-8, so that a terminal shows the
// Cyrillic that a host running in that code page would show.
void printText(const char* label, const char* text, UINT codePage) {
  wchar_t wide[1024];
  char utf8[4096];
  int wideLength = MultiByteToWideChar(codePage, 0, text, -1, wide, 1024);
  int utf8Length = WideCharToMultiByte(CP_UTF8, 0, wide, wideLength, utf8, sizeof utf8, nullptr, nullptr);
  std::printf("  %-12s \"%s\" (%u bytes)\n", label, utf8Length > 0 ? utf8 : "?",
              static_cast<unsigned>(std::strlen(text)));
}

void printRecord(PlugInInfo info) {
  InfoRecord record;
  std::memset(&record, 0, sizeof record);
  int32_t result = info(&record);
  std::printf("BKC_OnPlugInInfo -> %d\n", static_cast<int>(result));
  printText("name", record.pluginName, CP_ACP);
  printText("vendor", record.vendor, 1251);
  printText("version", record.version, CP_ACP);
  printText("description", record.description, CP_ACP);
  std::printf("  (description in the ANSI code page %u)\n", GetACP());
}

// Host request codes are small positive numbers; every code up to this one
// is asked about.
constexpr int32_t kHighestCodeAsked = 1000;

// The largest count that `code` still answers, found by asking: INT32_MAX
// when it answers any count.  `code` must answer INT32_MIN, the smallest.
int32_t largestAnsweredCount(RequestResource request, int32_t code) {
  if (request(code, INT32_MAX, nullptr) != 0) return INT32_MAX;
  int64_t answered = INT32_MIN;  // answers
  int64_t refused = INT32_MAX;   // does not
  while (refused - answered > 1) {
    int64_t middle = answered + (refused - answered) / 2;
    if (request(code, static_cast<int32_t>(middle), nullptr) != 0) {
      answered = middle;
    } else {
      refused = middle;
    }
  }
  return static_cast<int32_t>(answered);
}

// Every code the plug-in answers, with its largest count, one above, 0 and
// -1; then the codes just around each run of answered codes, and -1.  The
// codes and their limits come from the plug-in itself, asked through its
// export, so what is printed is what it does.
void printRequests(RequestResource request) {
  std::printf("BKC_OnRequestResource(code, count):\n");
  int32_t around[2 * kHighestCodeAsked + 1];
  int aroundCount = 0;
  bool previousAnswered = false;
  for (int32_t code = 1; code <= kHighestCodeAsked + 1; ++code) {
    bool answered = code <= kHighestCodeAsked && request(code, INT32_MIN, nullptr) != 0;
    if (answered != previousAnswered) around[aroundCount++] = answered ? code - 1 : code;
    previousAnswered = answered;
    if (!answered) continue;
    int32_t limit = largestAnsweredCount(request, code);
    if (limit == INT32_MAX) {
      std::printf("  %4d: any count -> %d (count 2147483647 -> %d)\n", static_cast<int>(code),
                  static_cast<int>(request(code, 1, nullptr)),
                  static_cast<int>(request(code, INT32_MAX, nullptr)));
    } else {
      std::printf("  %4d: count %d -> %d, %d -> %d, 0 -> %d, -1 -> %d\n", static_cast<int>(code),
                  static_cast<int>(limit), static_cast<int>(request(code, limit, nullptr)),
                  static_cast<int>(limit + 1), static_cast<int>(request(code, limit + 1, nullptr)),
                  static_cast<int>(request(code, 0, nullptr)),
                  static_cast<int>(request(code, -1, nullptr)));
    }
  }
  around[aroundCount++] = -1;
  for (int i = 0; i < aroundCount; ++i) {
    std::printf("  %4d: any count -> %d\n", static_cast<int>(around[i]),
                static_cast<int>(request(around[i], 1, nullptr)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s PLUGIN.DLL [--about | --load-only]\n", argv[0]);
    return 2;
  }
  const char* mode = argc == 3 ? argv[2] : "";
  bool loadOnly = std::strcmp(mode, "--load-only") == 0;
  bool about = std::strcmp(mode, "--about") == 0;
  if (argc == 3 && !loadOnly && !about) {
    std::fprintf(stderr, "unknown option %s\n", mode);
    return 2;
  }

  std::printf("host version \"%s\"\n", hostVersionText());
  HMODULE plugin = LoadLibraryA(argv[1]);
  DWORD error = GetLastError();
  if (plugin == nullptr) {
    printLoadFailure(argv[1], error);
  } else {
    std::printf("loaded\n");
  }
  std::printf("calls into the host: BKA_GetVersion %d, others %d\n", hostVersionCalls(),
              hostOtherCalls());
  if (plugin == nullptr) return 1;
  if (loadOnly) return 0;

  auto start = exportOf<StartExit>(plugin, "BKC_OnStart");
  auto exitCall = exportOf<StartExit>(plugin, "BKC_OnExit");
  auto info = exportOf<PlugInInfo>(plugin, "BKC_OnPlugInInfo");
  auto request = exportOf<RequestResource>(plugin, "BKC_OnRequestResource");
  auto setup = exportOf<PlugInSetup>(plugin, "BKC_OnPlugInSetup");
  const struct {
    const char* name;
    bool found;
  } exports[] = {{"BKC_OnStart", start != nullptr},           {"BKC_OnExit", exitCall != nullptr},
                 {"BKC_OnPlugInSetup", setup != nullptr},     {"BKC_OnPlugInInfo", info != nullptr},
                 {"BKC_OnRequestResource", request != nullptr}};
  bool complete = true;
  for (const auto& entry : exports) {
    if (entry.found) continue;
    std::printf("not usable: the plug-in lacks the export %s\n", entry.name);
    complete = false;
  }
  if (!complete) {
    FreeLibrary(plugin);
    return 1;
  }
  std::printf("BKC_OnStart -> %d\n", static_cast<int>(start()));
  printRecord(info);
  printRequests(request);
  if (about) std::printf("BKC_OnPlugInSetup -> %d\n", static_cast<int>(setup(nullptr)));
  std::printf("BKC_OnExit -> %d\n", static_cast<int>(exitCall()));
  FreeLibrary(plugin);
  return 0;
}
