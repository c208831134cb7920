// Loading the module must not load the user-interface library; the first
// call that needs it must load it and work.  A wrongly wired delay-load
// import jumps to address 0 at that call.  This program itself imports
// nothing from that library, so its presence is the module's doing.
//
// Arguments: MODULE.DLL
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>

#include "stdcall_probe.h"
#include "test_arguments.h"

namespace {

TEST(User32DelayLoad, LoadedByTheFirstCallThatNeedsIt) {
  ASSERT_EQ(nullptr, GetModuleHandleA("user32.dll"))
      << "the test program already has the library; it cannot tell who loaded it";
  HMODULE module = LoadLibraryA(testArgument(0));
  ASSERT_NE(nullptr, module) << "error " << GetLastError();
  EXPECT_EQ(nullptr, GetModuleHandleA("user32.dll")) << "loading the module loaded it";

  const uint32_t none[] = {0};
  callAsHost(reinterpret_cast<const void*>(GetProcAddress(module, "BKC_OnStart")), none, 0);
  const uint32_t request[] = {204, 37, 0};
  callAsHost(reinterpret_cast<const void*>(GetProcAddress(module, "BKC_OnRequestResource")), request, 3);
  EXPECT_EQ(nullptr, GetModuleHandleA("user32.dll")) << "calls that need no string loaded it";

  char record[512];
  std::memset(record, 0x5A, sizeof record);
  const uint32_t info[] = {reinterpret_cast<uint32_t>(record)};
  ProbedCall call = callAsHost(reinterpret_cast<const void*>(GetProcAddress(module, "BKC_OnPlugInInfo")), info, 1);
  EXPECT_EQ(0, call.result);
  EXPECT_EQ(0, call.stackShift);
  EXPECT_NE(nullptr, GetModuleHandleA("user32.dll")) << "the first string load did not load it";
  EXPECT_STREQ("Vestrak - Pellamor", record);
  EXPECT_NE(0, record[240]) << "no description: the string was not loaded";
  FreeLibrary(module);
}

}  // namespace
