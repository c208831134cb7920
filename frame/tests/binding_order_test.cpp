// The binding's conversation with the platform, through the seam: which
// exports it asks for, in what order, when it stops, and when it calls
// the host.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "host_api.h"

namespace {

// The host's API in record order, with the optional functions marked.
struct HostFunctionName {
  const char* name;
  bool optional;
};
// GetVersion is looked up like a required function, so the table passes this macro for both kinds
// and marks only the last kind optional.
#define RECORD_NAME(name) {#name, false},
#define OPTIONAL_NAME(name) {#name, true},
const HostFunctionName kRecordOrder[] = {PELLAMOR_HOST_FUNCTIONS(RECORD_NAME, RECORD_NAME, OPTIONAL_NAME)};
#undef RECORD_NAME
#undef OPTIONAL_NAME
// The loops below run to a literal 56, so a change to the list has to stop here before they index
// past the table or skip its end.
static_assert(sizeof kRecordOrder / sizeof kRecordOrder[0] == 56, "the host's 56 functions");

// The fake host: which exports it lacks, what version it reports, and the
// log of everything the binding asked of the platform or the host.
struct FakeHost {
  bool hasMainModule = true;
  std::set<std::string> missing;
  const char* version = "2.10.00";
  std::vector<std::string> log;
};
// The platform record holds plain function pointers with no context argument, so the fakes reach
// their state through this global; startFake resets it for each case.
FakeHost fake;
int fakeModule;

const char* fakeGetVersion() {
  fake.log.push_back("call GetVersion");
  return fake.version;
}

// Each export gets an address of its own, so that a swapped entry shows.
HostFunction addressOf(const std::string& name) {
  for (uintptr_t i = 0; i < 56; ++i) {
    if (name == std::string("BKA_") + kRecordOrder[i].name) {
      if (i == 0) return reinterpret_cast<HostFunction>(fakeGetVersion);
      // Made-up addresses, meant to be compared and not called: SetStatus at index 21 gets 0x10000
      // + 336 = 0x10150.
      return reinterpret_cast<HostFunction>(0x10000 + 16 * i);
    }
  }
  return reinterpret_cast<HostFunction>(0xDEAD0000);
}

void* fakeMainModule() {
  fake.log.push_back("main module");
  return fake.hasMainModule ? &fakeModule : nullptr;
}

HostFunction fakeFindExport(void* module, const char* name) {
  // Logged before the check for missing exports, so a failed lookup shows in the conversation too.
  fake.log.push_back(std::string("find ") + name);
  // Not null, so a binding that passes a wrong handle carries on, and its stored entries then
  // differ from the expected addresses.
  if (module != &fakeModule) return reinterpret_cast<HostFunction>(0xBAD0000);
  if (fake.missing.count(name)) return nullptr;
  return addressOf(name);
}

int fakeTextLength(const char* text) {
  fake.log.push_back("length");
  return static_cast<int>(std::strlen(text));
}

int fakeCompareText(const char* left, const char* right) {
  fake.log.push_back(std::string("compare ") + left + " " + right);
  return std::strcmp(left, right);
}

const BindingPlatform kFakePlatform = {fakeMainModule, fakeFindExport, fakeTextLength, fakeCompareText};

// What a correct binding asks, stopping after `lastRequired` (a name from
// kRecordOrder) when that one is missing, else continuing to the optional
// lookups, the host's version and the gate.
std::vector<std::string> lookupsUpTo(const char* lastRequired) {
  std::vector<std::string> log = {"main module"};
  // Required functions come first, in record order, and the missing one's own lookup is the last
  // entry: for "GetVersion" the log is "main module", "find BKA_GetVersion".
  for (const HostFunctionName& function : kRecordOrder) {
    if (function.optional) continue;
    log.push_back(std::string("find BKA_") + function.name);
    if (lastRequired && !std::strcmp(function.name, lastRequired)) return log;
  }
  // Reached when no required function is missing. The full log has 1 + 54 + 2 + 1 = 58 entries,
  // before the length and compare that a case adds.
  for (const HostFunctionName& function : kRecordOrder) {
    if (function.optional) log.push_back(std::string("find BKA_") + function.name);
  }
  log.push_back("call GetVersion");
  return log;
}

// One entry per line, so a mismatch prints as a readable list; an empty log gives an empty text.
std::string joined(const std::vector<std::string>& log) {
  std::string text;
  for (const std::string& entry : log) text += "\n    " + entry;
  return text;
}

struct BindCase {
  const char* what;
  bool hasMainModule;
  std::set<std::string> missing;
  const char* version;
  int expected;
  std::vector<std::string> expectedLog;
};

std::vector<std::string> plus(std::vector<std::string> log, std::vector<std::string> more) {
  log.insert(log.end(), more.begin(), more.end());
  return log;
}

// Two tests pick cases by position, 0 and 14, so new cases belong at the end or those indices must
// move with them.
std::vector<BindCase> cases() {
  auto compare = [](const char* version) { return std::string("compare ") + version + " 2.00.06"; };
  // With SetStatus missing, 2.00.05 and the empty text sort below 2.00.06 and bind, while 2.00.06
  // and 3.0 are refused. The 8-byte and 11-byte texts skip the compare: 2.00.001 is refused
  // although it would sort below the gate. GetStatus and ComposeMail sit on either side of
  // SetStatus in the record, so they show that the required lookups step over it.
  return {
      {"all 56, a newer host", true, {}, "2.10.00", 1, plus(lookupsUpTo(nullptr), {"length", compare("2.10.00")})},
      {"all 56, a long version text", true, {}, "12.345.6789", 1, plus(lookupsUpTo(nullptr), {"length"})},
      {"all 56, an old host", true, {}, "1.00", 1, plus(lookupsUpTo(nullptr), {"length", compare("1.00")})},
      {"no SetStatus, 2.00.05",
       true,
       {"BKA_SetStatus"},
       "2.00.05",
       1,
       plus(lookupsUpTo(nullptr), {"length", compare("2.00.05")})},
      {"no SetStatus, 2.00.06",
       true,
       {"BKA_SetStatus"},
       "2.00.06",
       0,
       plus(lookupsUpTo(nullptr), {"length", compare("2.00.06")})},
      {"no SetStatus, 3.0", true, {"BKA_SetStatus"}, "3.0", 0, plus(lookupsUpTo(nullptr), {"length", compare("3.0")})},
      {"no SetStatus, 8 bytes below the gate",
       true,
       {"BKA_SetStatus"},
       "2.00.001",
       0,
       plus(lookupsUpTo(nullptr), {"length"})},
      {"no SetStatus, empty version",
       true,
       {"BKA_SetStatus"},
       "",
       1,
       plus(lookupsUpTo(nullptr), {"length", compare("")})},
      {"no NextUnread",
       true,
       {"BKA_NextUnread"},
       "2.10.00",
       1,
       plus(lookupsUpTo(nullptr), {"length", compare("2.10.00")})},
      {"no SetStatus, no NextUnread, 2.00.05",
       true,
       {"BKA_SetStatus", "BKA_NextUnread"},
       "2.00.05",
       1,
       plus(lookupsUpTo(nullptr), {"length", compare("2.00.05")})},
      {"no GetVersion", true, {"BKA_GetVersion"}, "2.10.00", 0, lookupsUpTo("GetVersion")},
      {"no Command", true, {"BKA_Command"}, "2.10.00", 0, lookupsUpTo("Command")},
      {"no GetStatus", true, {"BKA_GetStatus"}, "2.10.00", 0, lookupsUpTo("GetStatus")},
      {"no ComposeMail", true, {"BKA_ComposeMail"}, "2.10.00", 0, lookupsUpTo("ComposeMail")},
      {"no Connect", true, {"BKA_Connect"}, "2.10.00", 0, lookupsUpTo("Connect")},
      {"no Connect, no SetStatus", true, {"BKA_Connect", "BKA_SetStatus"}, "2.10.00", 0, lookupsUpTo("Connect")},
      {"no main module", false, {}, "2.10.00", 0, {"main module"}},
  };
}

HostFunction entryAt(const HostApi& api, size_t index) {
  // The entries have two pointer types, so the bytes are copied out by position. The index counts
  // pointers from the start of the record, a layout that the first test checks.
  HostFunction entry;
  std::memcpy(&entry, reinterpret_cast<const char*>(&api) + index * sizeof entry, sizeof entry);
  return entry;
}

void startFake(const BindCase& c) {
  // A fresh FakeHost also empties the log left by the case before.
  fake = FakeHost{};
  fake.hasMainModule = c.hasMainModule;
  fake.missing = c.missing;
  fake.version = c.version;
}

TEST(Binding, RecordHoldsFiftySixEntriesThenTheModule) {
  EXPECT_EQ(57 * sizeof(void*), sizeof(HostApi));
  EXPECT_EQ(56 * sizeof(void*), offsetof(HostApi, hostModule));
  EXPECT_EQ(0u, offsetof(HostApi, GetVersion));
  EXPECT_EQ(21 * sizeof(void*), offsetof(HostApi, SetStatus));
  EXPECT_EQ(55 * sizeof(void*), offsetof(HostApi, NextUnread));
}

TEST(Binding, AsksThePlatformInOrderAndStopsAtTheFirstMissing) {
  for (const BindCase& c : cases()) {
    startFake(c);
    HostApi api{};
    int result = api.bind(kFakePlatform);
    EXPECT_EQ(c.expected, result) << c.what;
    EXPECT_EQ(c.expected ? static_cast<void*>(&fakeModule) : nullptr, api.hostModule) << c.what;
    EXPECT_EQ(joined(c.expectedLog), joined(fake.log)) << c.what;
  }
}

// Each entry holds what the lookup of its own name gave, found or null;
// entries never looked up stay null.
TEST(Binding, StoresEachLookupInItsOwnEntry) {
  for (const BindCase& c : cases()) {
    startFake(c);
    HostApi api{};
    api.bind(kFakePlatform);
    std::set<std::string> asked;
    for (const std::string& entry : fake.log) {
      // "find " is 5 characters, so "find BKA_Command" yields "BKA_Command".
      if (entry.rfind("find ", 0) == 0) asked.insert(entry.substr(5));
    }
    for (size_t i = 0; i < 56; ++i) {
      std::string name = std::string("BKA_") + kRecordOrder[i].name;
      // For the case without Command, entry 0 holds fakeGetVersion, entry 1 is null from its
      // failed lookup, and the rest are null because they were never asked for.
      HostFunction expected = asked.count(name) && !c.missing.count(name) ? addressOf(name) : nullptr;
      EXPECT_EQ(expected, entryAt(api, i)) << c.what << ": entry " << i << " " << name;
    }
  }
}

TEST(Binding, BoundRecordIsNotBoundAgain) {
  startFake(cases()[0]);
  HostApi api{};
  ASSERT_EQ(1, api.bind(kFakePlatform));
  fake.log.clear();
  // A second round of lookups would now fail at the first name and return 0.
  fake.missing = {"BKA_GetVersion"};
  EXPECT_EQ(1, api.bind(kFakePlatform));
  EXPECT_EQ("", joined(fake.log)) << "a bound record asked the platform again";
}

TEST(Binding, FailedRecordStartsAgainFromTheMainModule) {
  BindCase noConnect = cases()[14];
  ASSERT_STREQ("no Connect", noConnect.what);
  startFake(noConnect);
  HostApi api{};
  ASSERT_EQ(0, api.bind(kFakePlatform));
  fake.log.clear();
  fake.missing.clear();
  EXPECT_EQ(1, api.bind(kFakePlatform));
  // The whole conversation is expected again, including the lookups that had succeeded, rather
  // than a resumption at Connect.
  EXPECT_EQ(joined(plus(lookupsUpTo(nullptr), {"length", "compare 2.10.00 2.00.06"})), joined(fake.log));
}

}  // namespace
