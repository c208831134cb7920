// The shipped module as the loader and the host see it once it is in the
// process: its export slots, the start and exit entries, and an entry
// function that does nothing after the first attach.
//
// Arguments: MODULE.DLL
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>

#include "host_exports.h"
#include "stdcall_probe.h"
#include "test_arguments.h"

namespace {

const void* exportAt(HMODULE module, const char* nameOrOrdinal) {
  return reinterpret_cast<const void*>(GetProcAddress(module, nameOrOrdinal));
}

TEST(ModuleExports, FiveNamedSlotsAndNothingElse) {
  HMODULE module = LoadLibraryA(testArgument(0));
  ASSERT_NE(nullptr, module) << "error " << GetLastError();
  struct Slot {
    unsigned ordinal;
    const char* name;  // null: the slot must be empty
  };
  const Slot slots[] = {
      {1, "BKC_OnStart"}, {2, "BKC_OnExit"}, {3, nullptr},  {4, nullptr},  {5, nullptr},
      {6, nullptr},       {7, nullptr},      {8, nullptr},  {9, nullptr},  {10, nullptr},
      {11, nullptr},      {12, nullptr},     {13, "BKC_OnPlugInSetup"},
      {14, "BKC_OnPlugInInfo"}, {15, nullptr}, {16, "BKC_OnRequestResource"},
      {17, nullptr},      {0, nullptr},
  };
  for (const Slot& slot : slots) {
    const void* byOrdinal = exportAt(module, MAKEINTRESOURCEA(slot.ordinal));
    if (slot.name == nullptr) {
      EXPECT_EQ(nullptr, byOrdinal) << "ordinal " << slot.ordinal << " should be empty";
    } else {
      EXPECT_NE(nullptr, byOrdinal) << "ordinal " << slot.ordinal;
      EXPECT_EQ(exportAt(module, slot.name), byOrdinal)
          << "ordinal " << slot.ordinal << " and name " << slot.name << " differ";
    }
  }
  const char* notExported[] = {"DllMain", "DllMain@12", "_DllMain@12", "BKC_OnStart@0",
                               "_BKC_OnRequestResource@12", "moduleInstance", "hostApi"};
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

extern "C" int __cdecl leavesItsArguments(int first, int second, int third) {
  return first + second + third;
}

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
