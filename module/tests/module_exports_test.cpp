// The shipped module as the loader and the host see it once it is in the
// process: its export slots, the start and exit entries, and an entry
// function that does nothing after the first attach.
//
// Arguments: MODULE.DLL MODULE.DEF (the export definition the module is
// linked with: the one home of its names and ordinals)
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host_exports.h"
#include "stdcall_probe.h"
#include "test_arguments.h"

namespace {

const void* exportAt(HMODULE module, const char* nameOrOrdinal) {
  return reinterpret_cast<const void*>(GetProcAddress(module, nameOrOrdinal));
}

struct DefinedExport {
  unsigned ordinal;
  std::string name;
};

// The lines `Name = Name@bytes @ordinal` of the export definition.
std::vector<DefinedExport> readDefinition(const char* path) {
  std::vector<DefinedExport> out;
  FILE* f = std::fopen(path, "r");
  if (!f) return out;
  char line[256], name[128], symbol[128];
  unsigned ordinal;
  while (std::fgets(line, sizeof line, f))
    if (std::sscanf(line, " %127s = %127s @%u", name, symbol, &ordinal) == 3) out.push_back({ordinal, name});
  std::fclose(f);
  return out;
}

TEST(ModuleExports, TheDefinedSlotsAndNothingElse) {
  std::vector<DefinedExport> defined = readDefinition(testArgument(1));
  ASSERT_FALSE(defined.empty()) << "no exports read from " << testArgument(1);
  HMODULE module = LoadLibraryA(testArgument(0));
  ASSERT_NE(nullptr, module) << "error " << GetLastError();
  // Every slot up to one past the highest, and slot 0, which never exists.
  unsigned highest = 0;
  for (const DefinedExport& e : defined) highest = e.ordinal > highest ? e.ordinal : highest;
  for (unsigned ordinal = 0; ordinal <= highest + 1; ++ordinal) {
    const char* name = nullptr;  // null: the slot must be empty
    for (const DefinedExport& e : defined)
      if (e.ordinal == ordinal) name = e.name.c_str();
    const void* byOrdinal = exportAt(module, MAKEINTRESOURCEA(ordinal));
    if (name == nullptr) {
      EXPECT_EQ(nullptr, byOrdinal) << "ordinal " << ordinal << " should be empty";
    } else {
      EXPECT_NE(nullptr, byOrdinal) << "ordinal " << ordinal;
      EXPECT_EQ(exportAt(module, name), byOrdinal) << "ordinal " << ordinal << " and name " << name << " differ";
    }
  }
  const char* notExported[] = {
      "DllMain",        "DllMain@12", "_DllMain@12", "BKC_OnStart@0", "_BKC_OnRequestResource@12",
      "moduleInstance", "hostApi"};
  for (const char* name : notExported) {
    EXPECT_EQ(nullptr, exportAt(module, name)) << name << " is exported";
  }
  FreeLibrary(module);
}

TEST(ModuleExports, StartAndExitAnswerZeroAndRemoveNoArguments) {
  HMODULE module = LoadLibraryA(testArgument(0));
  ASSERT_NE(nullptr, module);
  const char* names[] = {"BKC_OnStart", "BKC_OnExit", "BKC_OnStart"};
  for (const char* name : names) {
    ProbedCall call = callAsHost(exportAt(module, name), nullptr, 0);
    EXPECT_EQ(0, call.result) << name;
    EXPECT_EQ(0, call.stackShift) << name << " moved the stack";
  }
  FreeLibrary(module);
}

extern "C" int __cdecl leavesItsArguments(int first, int second, int third) { return first + second + third; }

// The stack checks above and elsewhere mean something only if the probe
// sees a callee that leaves its arguments to the caller.
TEST(ModuleExports, ProbeSeesArgumentsLeftOnTheStack) {
  const uint32_t arguments[] = {1, 2, 3};
  ProbedCall call = callAsHost(reinterpret_cast<const void*>(leavesItsArguments), arguments, 3);
  EXPECT_EQ(6, call.result);
  EXPECT_EQ(-12, call.stackShift);
}

DWORD WINAPI idleThread(void*) { return 0; }

// Thread attach and detach, and a second load of the same module, neither
// bind again nor call the host: GetVersion was called once, at the first
// process attach, and nothing else ever.
TEST(ModuleExports, OnlyTheFirstAttachBinds) {
  int before = hostVersionCalls();
  HMODULE module = LoadLibraryA(testArgument(0));
  ASSERT_NE(nullptr, module);
  EXPECT_EQ(before + 1, hostVersionCalls()) << "GetVersion calls after the load";

  HANDLE thread = CreateThread(nullptr, 0, idleThread, nullptr, 0, nullptr);
  ASSERT_NE(nullptr, thread);
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  HMODULE again = LoadLibraryA(testArgument(0));
  EXPECT_EQ(module, again);
  FreeLibrary(again);
  EXPECT_EQ(before + 1, hostVersionCalls()) << "after a thread came and went and a second load";
  EXPECT_EQ(0, hostOtherCalls()) << "the module called a host function other than GetVersion";

  // The module still answers after all that.
  const uint32_t arguments[] = {204, 37, 0};
  EXPECT_EQ(101, callAsHost(exportAt(module, "BKC_OnRequestResource"), arguments, 3).result);
  FreeLibrary(module);
}

}  // namespace
