// Every request through the shipped module's own export, called the way the
// host calls it: three 32-bit arguments pushed, the callee removing them.
//
// Arguments: MODULE.DLL
#include <windows.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "resolver_cases.h"
#include "stdcall_probe.h"
#include "test_arguments.h"

namespace {

using resolver_cases::kRequests;
using resolver_cases::Request;

// The module is loaded for execution here, because its code is called. The raw address goes to
// callAsHost, which reports both the answer and any stack movement left after the call.
TEST(ResolverExport, AnswersEveryRequestAndRemovesItsArguments) {
  HMODULE module = LoadLibraryA(testArgument(0));
  ASSERT_NE(nullptr, module) << "loading " << testArgument(0) << ", error " << GetLastError();
  const void* request = reinterpret_cast<const void*>(GetProcAddress(module, "BKC_OnRequestResource"));
  ASSERT_NE(nullptr, request);
  ASSERT_EQ(request, reinterpret_cast<const void*>(GetProcAddress(module, MAKEINTRESOURCEA(16))))
      << "the name and ordinal 16 name different code";

  // The answer must not depend on the third argument, so each request is repeated with zero, a
  // small value, all bits set and the top bit alone.
  const uint32_t thirds[] = {0, 1, 0xFFFFFFFFu, 0x80000000u};
  for (const Request& r : kRequests) {
    for (uint32_t third : thirds) {
      // The casts keep the bit pattern, so a count of -1 is passed as 0xFFFFFFFF.
      const uint32_t arguments[] = {static_cast<uint32_t>(r.code), static_cast<uint32_t>(r.count), third};
      ProbedCall call = callAsHost(request, arguments, 3);
      EXPECT_EQ(r.expected, call.result) << "asked code " << r.code << " count " << r.count << " third " << third;
      EXPECT_EQ(0, call.stackShift) << "stack moved by " << call.stackShift << " bytes after removing 12: asked code "
                                    << r.code;
    }
  }
  FreeLibrary(module);
}

// Every identifier the resolver hands out names a resource of the kind its
// request range promises, in the module the host loads it from.
TEST(ResolverExport, EveryAnswerNamesAResourceOfItsKind) {
  // The file is loaded twice: this handle serves the resource lookups, while the one below has
  // runnable code whose export can be called.
  HMODULE module = LoadLibraryExA(testArgument(0), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(nullptr, module);
  HMODULE running = LoadLibraryA(testArgument(0));
  ASSERT_NE(nullptr, running);
  using Request = int32_t(__stdcall*)(int32_t, int32_t, void*);
  // Request is the function type declared just above, which hides the struct of the same name
  // within this test.
  auto request = reinterpret_cast<Request>(reinterpret_cast<void*>(GetProcAddress(running, "BKC_OnRequestResource")));
  ASSERT_NE(nullptr, request);
  struct Range {
    int32_t first;
    int32_t last;
    const char* kinds[2];
  };
  // A null kind is an unused slot. Codes 201 to 204 need two resources under the one id answered,
  // a bitmap and a toolbar layout.
  const Range ranges[] = {
      {1, 10, {MAKEINTRESOURCEA(2), nullptr}},
      {101, 107, {MAKEINTRESOURCEA(14), nullptr}},
      {201, 204, {MAKEINTRESOURCEA(2), MAKEINTRESOURCEA(241)}},
  };
  for (const Range& range : ranges) {
    for (int32_t code = range.first; code <= range.last; ++code) {
      // A count of 1 is within the limit of every code in these ranges, so 0 here means that the
      // code has no answer at all.
      int32_t id = request(code, 1, nullptr);
      ASSERT_NE(0, id) << "code " << code;
      for (const char* kind : range.kinds) {
        if (kind == nullptr) continue;
        EXPECT_NE(nullptr, FindResourceA(module, MAKEINTRESOURCEA(id), kind))
            << "code " << code << " answered " << id << ", no resource of type " << reinterpret_cast<uintptr_t>(kind);
      }
    }
  }
  FreeLibrary(running);
  FreeLibrary(module);
}

}  // namespace
