// demo-host as people run it: what it says when a plug-in cannot be loaded
// or used, and that the information record and the request table of the
// shipped module come out readable without any locale set.
//
// Arguments: DEMO-HOST.EXE MODULE.DLL PARTIAL-PLUGIN.DLL TEXT-FILE
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "run_program.h"
#include "test_arguments.h"

namespace {

ProgramRun runDemoHost(const std::string& plugin) {
  return runProgram(quotedPath(testArgument(0)) + " " + quotedPath(plugin));
}

struct FailureCase {
  const char* what;
  std::string plugin;
  std::string expectedReason;  // the line after "host version ..."
};

TEST(DemoHost, SaysInWordsWhyAPlugInIsNotUsed) {
  ASSERT_NE(nullptr, testArgument(3)) << "usage: DEMO-HOST.EXE MODULE.DLL PARTIAL-PLUGIN.DLL TEXT-FILE";
  std::string missing = std::string(testArgument(3)) + ".no-such-file.dll";
  std::string text = testArgument(3);
  const FailureCase cases[] = {
      {"a file that does not exist", missing, "refused: " + missing + ": file not found\n"},
      {"a text file", text, "refused: " + text + ": not a 32-bit Windows DLL\n"},
      {"a DLL with only BKC_OnStart and BKC_OnExit", testArgument(2),
       "loaded\ncalls into the host: BKA_GetVersion 0, others 0\n"
       "not usable: the plug-in lacks the export BKC_OnPlugInSetup\n"
       "not usable: the plug-in lacks the export BKC_OnPlugInInfo\n"
       "not usable: the plug-in lacks the export BKC_OnRequestResource\n"},
  };
  for (const FailureCase& c : cases) {
    ProgramRun run = runDemoHost(c.plugin);
    ASSERT_TRUE(run.started) << "could not start " << testArgument(0);
    std::string::size_type afterVersion = run.output.find('\n');
    std::string rest = afterVersion == std::string::npos ? "" : run.output.substr(afterVersion + 1);
    EXPECT_EQ(0u, rest.find(c.expectedReason))
        << c.what << "\n  expected the output to go on with:\n" << c.expectedReason
        << "  full output:\n" << run.output;
    EXPECT_EQ(1u, run.exitCode) << c.what;
  }
}

// The description is Russian; a host in code page 1252 would get question
// marks.  demo-host runs in 1251 by itself and prints UTF-8.
TEST(DemoHost, PrintsTheShippedModuleReadably) {
  ProgramRun run = runDemoHost(testArgument(1));
  ASSERT_TRUE(run.started) << "could not start " << testArgument(0);
  EXPECT_EQ(0u, run.exitCode) << run.output;
  const char* const expectedLines[] = {
      "loaded\n",
      "  description  \"\xD0\x9D\xD0\xB0\xD0\xB1\xD0\xBE\xD1\x80 ",  // "Набор "
      "  (description in the ANSI code page 1251)\n",
      // Limits found by asking the export: 202 stops one short of its 23
      // buttons, 6 counts 21 cells, 3 and the icon groups take any count.
      "     3: any count -> 107 (count 2147483647 -> 107)\n",
      "     6: count 21 -> 111, 22 -> 0, 0 -> 111, -1 -> 111\n",
      "    10: count 2 -> 114, 3 -> 0, 0 -> 114, -1 -> 114\n",
      "   107: any count -> 119 (count 2147483647 -> 119)\n",
      "   202: count 22 -> 103, 23 -> 0, 0 -> 103, -1 -> 103\n",
      "   204: count 37 -> 101, 38 -> 0, 0 -> 101, -1 -> 101\n",
      // Around each run of answered codes, and -1.
      "     0: any count -> 0\n    11: any count -> 0\n   100: any count -> 0\n"
      "   108: any count -> 0\n   200: any count -> 0\n   205: any count -> 0\n"
      "    -1: any count -> 0\n",
      "BKC_OnExit -> 0\n",
  };
  for (const char* line : expectedLines) {
    EXPECT_NE(std::string::npos, run.output.find(line))
        << "expected in the output:\n" << line << "\nfull output:\n" << run.output;
  }
}

}  // namespace
