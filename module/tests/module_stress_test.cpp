// The shipped module under many host threads at once: eight threads share a
// million calls of BKC_OnRequestResource and BKC_OnPlugInInfo, each thread
// starting at another request, and every answer must be the one the module
// gives a single caller: the resolver's expected identifier for each
// request, and for the information record exactly the record a lone call
// fills.  The exports keep no state, so nothing may differ under load.
//
// Arguments: MODULE.DLL
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "plugin_info.h"
#include "resolver_cases.h"
#include "test_arguments.h"

namespace {

using RequestFunction = int32_t(__stdcall*)(int32_t code, int32_t count, void* unused);
using InfoFunction = int32_t(__stdcall*)(PluginInfoRecord* record);

constexpr int kThreads = 8;
constexpr long kCallsInAll = 1000000;
// One call in this many asks for the information record, the rest for
// resources, as a host asks for its pictures far more often.
constexpr long kInfoEvery = 8;
constexpr unsigned char kRecordFill = 0xC5;

struct Worker {
  RequestFunction request;
  InfoFunction info;
  const PluginInfoRecord* expected;
  size_t firstCase;
  long calls = 0;
  long infoCalls = 0;
  long wrong = 0;
  std::string firstWrong;
};

void noteWrong(Worker& w, const std::string& what) {
  if (w.wrong++ == 0) w.firstWrong = what;
}

DWORD WINAPI work(void* argument) {
  Worker& w = *static_cast<Worker*>(argument);
  const size_t cases = sizeof resolver_cases::kRequests / sizeof resolver_cases::kRequests[0];
  size_t next = w.firstCase;
  PluginInfoRecord record;
  for (long i = 0; i < kCallsInAll / kThreads; ++i, ++w.calls) {
    if (i % kInfoEvery == kInfoEvery - 1) {
      std::memset(&record, kRecordFill, sizeof record);
      int32_t result = w.info(&record);
      ++w.infoCalls;
      if (result != 0) noteWrong(w, "BKC_OnPlugInInfo gave " + std::to_string(result) + ", expected 0");
      if (std::memcmp(&record, w.expected, sizeof record) != 0) {
        noteWrong(w, std::string("BKC_OnPlugInInfo filled another record: name \"") + record.pluginName + "\"");
      }
    } else {
      const resolver_cases::Request& r = resolver_cases::kRequests[next++ % cases];
      int32_t got = w.request(r.code, r.count, nullptr);
      if (got != r.expected) {
        noteWrong(w, "asked code " + std::to_string(r.code) + " count " + std::to_string(r.count) + ", got " +
                         std::to_string(got) + ", expected " + std::to_string(r.expected));
      }
    }
  }
  return 0;
}

TEST(ModuleStress, EightThreadsAMillionCallsEveryAnswerRight) {
  HMODULE module = LoadLibraryA(testArgument(0));
  ASSERT_NE(nullptr, module) << "loading " << testArgument(0) << ", error " << GetLastError();
  auto request =
      reinterpret_cast<RequestFunction>(reinterpret_cast<void*>(GetProcAddress(module, "BKC_OnRequestResource")));
  auto info = reinterpret_cast<InfoFunction>(reinterpret_cast<void*>(GetProcAddress(module, "BKC_OnPlugInInfo")));
  ASSERT_NE(nullptr, request);
  ASSERT_NE(nullptr, info);

  // The record a lone call fills, itself checked where it is certain.
  PluginInfoRecord expected;
  std::memset(&expected, kRecordFill, sizeof expected);
  ASSERT_EQ(0, info(&expected));
  ASSERT_STREQ("Vestrak - Pellamor", expected.pluginName);
  ASSERT_STREQ("1.00.0001", expected.version);
  ASSERT_NE('\0', expected.description[0]);

  Worker workers[kThreads];
  HANDLE threads[kThreads];
  const size_t cases = sizeof resolver_cases::kRequests / sizeof resolver_cases::kRequests[0];
  for (int t = 0; t < kThreads; ++t) {
    workers[t].request = request;
    workers[t].info = info;
    workers[t].expected = &expected;
    workers[t].firstCase = t * cases / kThreads;
  }
  // Created suspended and started together, so that the threads overlap.
  for (int t = 0; t < kThreads; ++t) {
    threads[t] = CreateThread(nullptr, 0, work, &workers[t], CREATE_SUSPENDED, nullptr);
    ASSERT_NE(nullptr, threads[t]) << "thread " << t << ", error " << GetLastError();
  }
  for (HANDLE thread : threads) ResumeThread(thread);
  ASSERT_EQ(WAIT_OBJECT_0, WaitForMultipleObjects(kThreads, threads, TRUE, INFINITE));

  long calls = 0;
  long infoCalls = 0;
  for (int t = 0; t < kThreads; ++t) {
    CloseHandle(threads[t]);
    calls += workers[t].calls;
    infoCalls += workers[t].infoCalls;
    EXPECT_EQ(0, workers[t].wrong) << "thread " << t << ": " << workers[t].wrong
                                   << " wrong answers, the first: " << workers[t].firstWrong;
  }
  EXPECT_EQ(kCallsInAll, calls) << "calls made in all";
  std::printf("%d threads: %ld calls in all, %ld of them BKC_OnPlugInInfo, every answer checked\n", kThreads, calls,
              infoCalls);
  FreeLibrary(module);
}

}  // namespace
