// The information record as the host finds it: the four texts at their
// offsets, each with its terminator, and every other byte as the host left
// it.  Run in code page 1251 and in 1252: the vendor line is the same bytes
// in both, the description follows the system's code page.
//
// Arguments: MODULE.DLL NO-DESCRIPTION.DLL LONG-DESCRIPTION.DLL
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "module_strings.h"
#include "stdcall_probe.h"
#include "test_arguments.h"

namespace {

constexpr unsigned char kUntouched = 0xA5;
constexpr size_t kRecordSize = 1024;  // the host's record and room after it

struct Field {
  const char* name;
  size_t offset;
  std::string text;
};

// The bytes a correct fill leaves: each text and its terminator at its
// offset, the host's sentinel everywhere else.
std::vector<unsigned char> expectedRecord(const std::vector<Field>& fields) {
  std::vector<unsigned char> record(kRecordSize, kUntouched);
  for (const Field& field : fields) {
    std::memcpy(&record[field.offset], field.text.c_str(), field.text.size() + 1);
  }
  return record;
}

std::string whereIs(const std::vector<Field>& fields, size_t offset) {
  std::string where = "before any field";
  for (const Field& field : fields) {
    if (offset >= field.offset) where = std::string(field.name) + " + " + std::to_string(offset - field.offset);
  }
  return where;
}

std::vector<unsigned char> fillRecord(const char* path, int32_t* result, int32_t* stackShift) {
  std::vector<unsigned char> record(kRecordSize, kUntouched);
  HMODULE module = LoadLibraryA(path);
  if (module == nullptr) return {};
  const uint32_t arguments[] = {reinterpret_cast<uint32_t>(record.data())};
  ProbedCall call = callAsHost(reinterpret_cast<const void*>(GetProcAddress(module, "BKC_OnPlugInInfo")), arguments, 1);
  *result = call.result;
  *stackShift = call.stackShift;
  FreeLibrary(module);
  return record;
}

// The vendor line as cp1251 bytes, spelled here independently of the module.
std::string vendorLine() { return inCodePage(fromUtf8(u8"(c) Остромир Клён <klen@pella.test>"), 1251); }

struct ModuleCase {
  const char* what;
  int argument;
  std::string description;
};

TEST(PluginInfo, FillsTheFourTextsAndNothingElse) {
  const char* shipped = testArgument(0);
  std::wstring string1 = moduleString(shipped, 1);
  ASSERT_EQ(179u, string1.size()) << "string 1 of the shipped module";
  std::wstring longString1 = moduleString(testArgument(2), 1);
  ASSERT_GT(longString1.size(), 249u) << "the long test module's string 1 is not long";

  const ModuleCase cases[] = {
      {"shipped module", 0, inCodePage(string1, CP_ACP)},
      {"module without string 1", 1, "N/A"},
      {"module with a long string 1", 2, inCodePage(longString1.substr(0, 249), CP_ACP)},
  };
  for (const ModuleCase& c : cases) {
    std::vector<Field> fields = {
        {"pluginName", 0, "Vestrak - Pellamor"},
        {"vendor", 80, vendorLine()},
        {"version", 160, "1.00.0001"},
        {"description", 240, c.description},
    };
    int32_t result = -1;
    int32_t stackShift = -1;
    std::vector<unsigned char> got = fillRecord(testArgument(c.argument), &result, &stackShift);
    ASSERT_EQ(kRecordSize, got.size()) << c.what << ": could not load " << testArgument(c.argument);
    EXPECT_EQ(0, result) << c.what;
    EXPECT_EQ(0, stackShift) << c.what << ": the call moved the stack";
    std::vector<unsigned char> expected = expectedRecord(fields);
    int reported = 0;
    for (size_t i = 0; i < kRecordSize && reported < 8; ++i) {
      if (got[i] != expected[i]) {
        ADD_FAILURE() << c.what << ": byte " << i << " (" << whereIs(fields, i) << ") is 0x" << std::hex << int(got[i])
                      << ", expected 0x" << int(expected[i]) << std::dec;
        ++reported;
      }
    }
  }
}

TEST(PluginInfo, LeavesANullRecordAlone) {
  HMODULE module = LoadLibraryA(testArgument(0));
  ASSERT_NE(nullptr, module);
  const uint32_t arguments[] = {0};
  ProbedCall call = callAsHost(reinterpret_cast<const void*>(GetProcAddress(module, "BKC_OnPlugInInfo")), arguments, 1);
  EXPECT_EQ(0, call.result);
  EXPECT_EQ(0, call.stackShift);
  FreeLibrary(module);
}

}  // namespace
