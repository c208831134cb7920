// The shipped module loaded and unloaded a thousand times in one process,
// used in every round (a request, the information record), must leave the
// process as it found it: the module really gone after each unload, no
// open handle more, the committed address space grown by at most
// kCommittedBound, and the heap blocks in use by less than kHeapBound bytes
// in all, less than one leaked block of 8 bytes per round.
//
// The figures are the ones the process can see itself: the handle values
// that name an open handle, the committed regions of its address space and
// the busy blocks of its heaps.  Counters kept by the loader (a process
// handle count, the commit charge) are not used: Wine reports no handle
// count, and its commit charge grows with every load of any DLL, whatever
// the DLL does.
//
// Arguments: MODULE.DLL
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "plugin_info.h"
#include "test_arguments.h"

namespace {

using RequestFunction = int32_t(__stdcall*)(int32_t code, int32_t count, void* unused);
using InfoFunction = int32_t(__stdcall*)(PluginInfoRecord* record);

constexpr int kWarmUp = 20;
constexpr int kCycles = 1000;
constexpr SIZE_T kHeapBound = 8 * kCycles;
// Room for a heap to commit another page or so; one leaked mapping of the
// module's image alone would take over 200 KB.
constexpr SIZE_T kCommittedBound = 64 * 1024;
// Handle values are multiples of 4; a small test process stays far below this.
constexpr uintptr_t kLastHandleValue = 0x10000;

struct Usage {
  long handles = 0;
  SIZE_T committed = 0;
  SIZE_T heapBusy = 0;
};

long openHandles() {
  long count = 0;
  for (uintptr_t value = 4; value <= kLastHandleValue; value += 4) {
    DWORD flags;
    if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++count;
  }
  return count;
}

SIZE_T committedBytes() {
  SIZE_T committed = 0;
  MEMORY_BASIC_INFORMATION region;
  for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region) != 0;) {
    if (region.State == MEM_COMMIT) committed += region.RegionSize;
    const char* next = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
    if (next <= at) break;
    at = next;
  }
  return committed;
}

SIZE_T heapBusyBytes() {
  HANDLE heaps[64];
  DWORD count = GetProcessHeaps(64, heaps);
  SIZE_T busy = 0;
  for (DWORD h = 0; h < count && h < 64; ++h) {
    PROCESS_HEAP_ENTRY entry = {};
    while (HeapWalk(heaps[h], &entry)) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) busy += entry.cbData;
    }
  }
  return busy;
}

Usage usageNow() { return Usage{openHandles(), committedBytes(), heapBusyBytes()}; }

// One round: load, use, unload; false with a message on the first fault.
bool cycle(const char* path, int round) {
  HMODULE module = LoadLibraryA(path);
  if (module == nullptr) {
    ADD_FAILURE() << "round " << round << ": load failed, error " << GetLastError();
    return false;
  }
  auto request =
      reinterpret_cast<RequestFunction>(reinterpret_cast<void*>(GetProcAddress(module, "BKC_OnRequestResource")));
  auto info = reinterpret_cast<InfoFunction>(reinterpret_cast<void*>(GetProcAddress(module, "BKC_OnPlugInInfo")));
  bool ok = request != nullptr && info != nullptr;
  if (ok) {
    int32_t got = request(204, 37, nullptr);
    PluginInfoRecord record;
    std::memset(&record, 0, sizeof record);
    info(&record);
    if (got != 101 || std::strcmp(record.pluginName, "Vestrak - Pellamor") != 0) {
      ADD_FAILURE() << "round " << round << ": asked 204/37, got " << got << ", expected 101; name \""
                    << record.pluginName << "\"";
      ok = false;
    }
  }
  if (!FreeLibrary(module)) {
    ADD_FAILURE() << "round " << round << ": unload failed, error " << GetLastError();
    return false;
  }
  if (GetModuleHandleA(path) != nullptr) {
    ADD_FAILURE() << "round " << round << ": the module is still loaded after its unload";
    return false;
  }
  return ok;
}

TEST(ModuleCycles, AThousandLoadsLeaveHandlesAndMemoryFlat) {
  const char* path = testArgument(0);
  // The first rounds bring in what stays for good (the user-interface
  // library the module binds on first use, the loader's own tables).
  for (int round = 0; round < kWarmUp; ++round) ASSERT_TRUE(cycle(path, round));
  Usage before = usageNow();
  for (int round = 0; round < kCycles; ++round) ASSERT_TRUE(cycle(path, kWarmUp + round));
  Usage after = usageNow();

  std::printf(
      "%d load/unload cycles: open handles %ld -> %ld, committed bytes %lu -> %lu, "
      "heap bytes in use %lu -> %lu\n",
      kCycles, before.handles, after.handles, static_cast<unsigned long>(before.committed),
      static_cast<unsigned long>(after.committed), static_cast<unsigned long>(before.heapBusy),
      static_cast<unsigned long>(after.heapBusy));
  ASSERT_NE(0, before.handles) << "no open handle found to compare";
  ASSERT_NE(0u, before.committed) << "no committed memory found to compare";
  EXPECT_EQ(before.handles, after.handles) << "open handles";
  EXPECT_LE(after.committed, before.committed + kCommittedBound)
      << "committed bytes grew by " << (after.committed - before.committed) << ", bound " << kCommittedBound;
  EXPECT_LT(after.heapBusy, before.heapBusy + kHeapBound)
      << "heap bytes in use grew by " << (after.heapBusy - before.heapBusy) << ", bound " << kHeapBound;
}

}  // namespace
