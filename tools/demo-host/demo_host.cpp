// The stand-in mail client: loads the plug-in the way the host does and
// prints what the host gets from it.
//
//   demo-host PLUGIN.DLL              the information record and the answer
//                                     to every request that matters
//   demo-host PLUGIN.DLL --about      the same, then the About box
//   demo-host PLUGIN.DLL --load-only  only whether the load succeeds, for
//                                     the loader tests of host variants
//
// Exit status: 0 loaded, 1 refused, 2 usage.
#include <windows.h>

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

// Every code with a row, at its limit, one above, 0 and -1, and the codes
// around the ranges that have none.
void printRequests(RequestResource request) {
  struct Code { int32_t code; int32_t limit; };  // limit -1: takes any count
  const Code codes[] = {
      {1, 6},    {2, 7},    {3, -1},   {4, 5},    {5, 40},   {6, 21},   {7, 5},
      {8, 6},    {9, 6},    {10, 2},   {101, -1}, {102, -1}, {103, -1}, {104, -1},
      {105, -1}, {106, -1}, {107, -1}, {201, 9},  {202, 22}, {203, 17}, {204, 37},
  };
  std::printf("BKC_OnRequestResource(code, count):\n");
  for (const Code& c : codes) {
    if (c.limit < 0) {
      std::printf("  %4d: any count -> %d (count 2147483647 -> %d)\n", static_cast<int>(c.code),
                  static_cast<int>(request(c.code, 1, nullptr)),
                  static_cast<int>(request(c.code, 2147483647, nullptr)));
    } else {
      std::printf("  %4d: count %d -> %d, %d -> %d, 0 -> %d, -1 -> %d\n", static_cast<int>(c.code),
                  static_cast<int>(c.limit), static_cast<int>(request(c.code, c.limit, nullptr)),
                  static_cast<int>(c.limit + 1), static_cast<int>(request(c.code, c.limit + 1, nullptr)),
                  static_cast<int>(request(c.code, 0, nullptr)),
                  static_cast<int>(request(c.code, -1, nullptr)));
    }
  }
  const int32_t unanswered[] = {0, 11, 100, 108, 200, 205, -1};
  for (int32_t code : unanswered) {
    std::printf("  %4d: any count -> %d\n", static_cast<int>(code),
                static_cast<int>(request(code, 1, nullptr)));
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
    std::printf("refused: error %lu\n", static_cast<unsigned long>(error));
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
  if (!start || !exitCall || !info || !request || !setup) {
    std::printf("an export is missing\n");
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
