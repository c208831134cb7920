// The resolver's table, case by case: each request, what came back and
// what the host should have got.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "resolver.h"
#include "resolver_cases.h"

namespace {

using resolver_cases::kRequests;
using resolver_cases::Request;

TEST(Resolver, AnswersEachRequestFromTheTable) {
  for (const Request& r : kRequests) {
    EXPECT_EQ(r.expected, BKC_OnRequestResource(r.code, r.count, nullptr))
        << "asked code " << r.code << " count " << r.count;
  }
}

TEST(Resolver, NeverReadsTheThirdArgument) {
  int somewhere = 0;
  void* thirds[] = {nullptr, &somewhere, reinterpret_cast<void*>(1), reinterpret_cast<void*>(UINTPTR_MAX)};
  for (const Request& r : kRequests) {
    for (void* third : thirds) {
      EXPECT_EQ(r.expected, BKC_OnRequestResource(r.code, r.count, third))
          << "asked code " << r.code << " count " << r.count << " third " << third;
    }
  }
}

// A stray row anywhere in the code range would answer a request the host
// never gets a resource for; only the 21 pictures have an answer.
TEST(Resolver, AnswersOnlyTheTwentyOneCodes) {
  int answered = 0;
  for (int32_t code = -1000; code <= 1000; ++code) {
    if (resolveResource(code, 1) != 0) ++answered;
  }
  EXPECT_EQ(21, answered) << "codes in -1000..1000 answered for count 1";
}

}  // namespace
