// The stand-in mail client: loads the plug-in the way the host does and
// prints what the host gets from it.
//
//   demo-host PLUGIN.DLL              the information record and the answer
//                                     to every request the plug-in answers
//   demo-host PLUGIN.DLL --about      the same, then the About box; waits
//                                     until the box is closed
//   demo-host PLUGIN.DLL --show       the pictures in the system's own
//                                     controls, as the client shows them;
//                                     waits until the window is closed
//   demo-host PLUGIN.DLL --check-view builds that window without showing
//                                     it and says what each control holds
//   demo-host PLUGIN.DLL --load-only  only whether the load succeeds, for
//                                     the loader tests of host variants
//   demo-host --help                  this text
//
// Exit status: 0 loaded, 1 not loaded or not usable (the reason is
// printed), 2 usage, 3 a window was asked for and there is no display to
// show it on.
//
// The program runs in code page 1251 (its manifest asks for it), the code
// page of the host the plug-in's texts are written for, so the description
// comes back readable whatever the system's code page.
#include <windows.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "client_view.h"
#include "display_check.h"
#include "host_exports.h"
#include "plugin_file.h"
#include "plugin_info_record.h"

namespace {

using StartExit = int32_t(__stdcall*)();
using PlugInSetup = int32_t(__stdcall*)(HWND);
using PlugInInfo = int32_t(__stdcall*)(void*);

// The export `name` of `module` as a function of type F, or null.
template <typename F>
F exportOf(HMODULE module, const char* name) {
  return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// The host's record: the plug-in's four texts, then fields of the host's
// own, which the plug-in must leave alone.
struct InfoRecord {
  PluginInfoRecord plugin;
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
  printText("name", record.plugin.pluginName, CP_ACP);
  printText("vendor", record.plugin.vendor, 1251);
  printText("version", record.plugin.version, CP_ACP);
  printText("description", record.plugin.description, CP_ACP);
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
                  static_cast<int>(request(code, 1, nullptr)), static_cast<int>(request(code, INT32_MAX, nullptr)));
    } else {
      std::printf("  %4d: count %d -> %d, %d -> %d, 0 -> %d, -1 -> %d\n", static_cast<int>(code),
                  static_cast<int>(limit), static_cast<int>(request(code, limit, nullptr)), static_cast<int>(limit + 1),
                  static_cast<int>(request(code, limit + 1, nullptr)), static_cast<int>(request(code, 0, nullptr)),
                  static_cast<int>(request(code, -1, nullptr)));
    }
  }
  around[aroundCount++] = -1;
  for (int i = 0; i < aroundCount; ++i) {
    std::printf("  %4d: any count -> %d\n", static_cast<int>(around[i]),
                static_cast<int>(request(around[i], 1, nullptr)));
  }
}

const char kUsage[] =
    "usage: %s PLUGIN.DLL [--about | --show | --check-view | --load-only]\n"
    "       %s --help\n"
    "Loads PLUGIN.DLL as the mail client does and prints what the client gets:\n"
    "its information record and the answer to every resource request.\n"
    "  --about       then shows its About box and waits until it is closed\n"
    "  --show        instead shows every picture it answers in the system's own\n"
    "                controls (toolbars, trees, lists, animation, icons) and\n"
    "                waits until the window is closed\n"
    "  --check-view  builds that window without showing it and prints what each\n"
    "                control holds (needs no display)\n"
    "  --load-only   only loads it\n"
    "Exit status: 0 loaded, 1 not loaded or not usable, 2 usage, 3 no display.\n";

enum class Mode { report, about, show, checkView, loadOnly };

// The program's file name without its folder, for the usage text.
const char* programName(const char* path) {
  const char* name = path;
  for (const char* p = path; *p != '\0'; ++p) {
    if (*p == '\\' || *p == '/' || *p == ':') name = p + 1;
  }
  return name;
}

}  // namespace

int main(int argc, char** argv) {
  const char* self = programName(argv[0]);
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::printf(kUsage, self, self);
      return 0;
    }
  }
  if (argc < 2 || argc > 3 || argv[1][0] == '-') {
    std::fprintf(stderr, kUsage, self, self);
    return 2;
  }
  const struct {
    const char* option;
    Mode mode;
  } options[] = {{"--about", Mode::about},
                 {"--show", Mode::show},
                 {"--check-view", Mode::checkView},
                 {"--load-only", Mode::loadOnly}};
  Mode mode = Mode::report;
  if (argc == 3) {
    bool known = false;
    for (const auto& entry : options) {
      if (std::strcmp(argv[2], entry.option) != 0) continue;
      mode = entry.mode;
      known = true;
    }
    if (!known) {
      std::fprintf(stderr, "unknown option %s\n", argv[2]);
      std::fprintf(stderr, kUsage, self, self);
      return 2;
    }
  }
  if (mode == Mode::about || mode == Mode::show) {
    // A modal box or a window nobody can see would never be closed.
    if (const char* why = missingDisplay()) {
      std::printf("cannot show %s: no display: %s\n", mode == Mode::about ? "the About box" : "the window", why);
      return 3;
    }
  }

  std::printf("host version \"%s\"\n", hostVersionText());
  // A program loads like a DLL but is no plug-in: say so before loading.
  HMODULE plugin = nullptr;
  if (inspectPluginFile(argv[1]).kind == PluginFileKind::program) {
    std::printf("refused: %s: not a DLL but a program\n", argv[1]);
  } else {
    plugin = LoadLibraryA(argv[1]);
    DWORD error = GetLastError();
    if (plugin == nullptr) {
      printLoadFailure(argv[1], error);
    } else {
      std::printf("loaded\n");
    }
  }
  std::printf("calls into the host: BKA_GetVersion %d, others %d\n", hostVersionCalls(), hostOtherCalls());
  if (plugin == nullptr) return 1;
  if (mode == Mode::loadOnly) return 0;

  auto start = exportOf<StartExit>(plugin, "BKC_OnStart");
  auto exitCall = exportOf<StartExit>(plugin, "BKC_OnExit");
  auto info = exportOf<PlugInInfo>(plugin, "BKC_OnPlugInInfo");
  auto request = exportOf<RequestResource>(plugin, "BKC_OnRequestResource");
  auto setup = exportOf<PlugInSetup>(plugin, "BKC_OnPlugInSetup");
  const struct {
    const char* name;
    bool found;
  } exports[] = {{"BKC_OnStart", start != nullptr},
                 {"BKC_OnExit", exitCall != nullptr},
                 {"BKC_OnPlugInSetup", setup != nullptr},
                 {"BKC_OnPlugInInfo", info != nullptr},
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
  int status = 0;
  if (mode == Mode::show || mode == Mode::checkView) {
    status = runClientView(plugin, request, mode == Mode::show);
  } else {
    printRecord(info);
    printRequests(request);
    if (mode == Mode::about) std::printf("BKC_OnPlugInSetup -> %d\n", static_cast<int>(setup(nullptr)));
  }
  std::printf("BKC_OnExit -> %d\n", static_cast<int>(exitCall()));
  FreeLibrary(plugin);
  return status;
}
