// demo-host as people run it: what it says when a plug-in cannot be loaded
// or used, that the information record and the request table of the
// shipped module come out readable without any locale set, that a window
// is never waited on where nobody can see it, and that the client view
// gets every picture from the module.
//
// Arguments: DEMO-HOST.EXE MODULE.DLL PARTIAL-PLUGIN.DLL TEXT-FILE
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "run_program.h"
#include "test_arguments.h"

namespace {

ProgramRun runDemoHost(const std::string& plugin, const std::string& option = "") {
  std::string command = quotedPath(testArgument(0)) + " " + quotedPath(plugin);
  return runProgram(option.empty() ? command : command + " " + option);
}

// The first `length` bytes of the file at `from`, written to a new file in
// the temporary folder; its path.
std::string cutCopy(const std::string& from, std::size_t length, const char* name) {
  std::ifstream in(from, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  char folder[MAX_PATH] = "";
  GetTempPathA(sizeof folder, folder);
  std::string path = std::string(folder) + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(length < bytes.size() ? length : bytes.size()));
  return path;
}

std::size_t fileSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  return in ? static_cast<std::size_t>(in.tellg()) : 0;
}

// True when this Wine prefix draws with the null graphics driver, as the
// project's test prefix does: a window there can be neither seen nor
// closed.
bool prefixIsHeadless() {
  HKEY key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Wine\\Drivers", 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
    return false;
  }
  char value[64] = "";
  DWORD size = sizeof value - 1;
  bool found =
      RegQueryValueExA(key, "Graphics", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size) == ERROR_SUCCESS;
  RegCloseKey(key);
  return found && std::string(value).rfind("null", 0) == 0;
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
  std::string module = testArgument(1);
  std::size_t moduleSize = fileSize(module);
  ASSERT_GT(moduleSize, 1024u) << module;
  // Cut inside the headers, and cut through the sections.
  std::string headersOnly = cutCopy(module, 300, "demo-host-cut-300.dll");
  std::string half = cutCopy(module, moduleSize / 2, "demo-host-cut-half.dll");
  const std::string cutShort = ": the file is cut short or damaged (";
  const FailureCase cases[] = {
      {"a file that does not exist", missing, "refused: " + missing + ": file not found\n"},
      {"a text file", text, "refused: " + text + ": not a 32-bit Windows DLL\n"},
      {"a DLL with only BKC_OnStart and BKC_OnExit", testArgument(2),
       "loaded\ncalls into the host: BKA_GetVersion 0, others 0\n"
       "not usable: the plug-in lacks the export BKC_OnPlugInSetup\n"
       "not usable: the plug-in lacks the export BKC_OnPlugInInfo\n"
       "not usable: the plug-in lacks the export BKC_OnRequestResource\n"},
      {"the module cut after 300 bytes", headersOnly, "refused: " + headersOnly + cutShort + "300 bytes, "},
      {"the module cut in half", half, "refused: " + half + cutShort + std::to_string(moduleSize / 2) + " bytes, "},
      // A program loads as a module too, but it is no plug-in: refused
      // before anything says it was loaded.
      {"a program (demo-host itself)", testArgument(0),
       "refused: " + std::string(testArgument(0)) +
           ": not a DLL but a program\n"
           "calls into the host: BKA_GetVersion 0, others 0\n"},
  };
  for (const FailureCase& c : cases) {
    ProgramRun run = runDemoHost(c.plugin);
    ASSERT_TRUE(run.started) << "could not start " << testArgument(0);
    std::string::size_type afterVersion = run.output.find('\n');
    std::string rest = afterVersion == std::string::npos ? "" : run.output.substr(afterVersion + 1);
    EXPECT_EQ(0u, rest.find(c.expectedReason)) << c.what << "\n  expected the output to go on with:\n"
                                               << c.expectedReason << "  full output:\n"
                                               << run.output;
    EXPECT_EQ(1u, run.exitCode) << c.what;
    if (c.expectedReason.rfind("refused: ", 0) == 0) {
      EXPECT_EQ(std::string::npos, run.output.find("loaded\n")) << c.what << ": it says loaded\n" << run.output;
    }
  }
}

TEST(DemoHost, AnswersItsCommandLine) {
  const struct {
    const char* what;
    std::string command;
    DWORD exitCode;
    std::string begins;  // what the output starts with
  } cases[] = {
      {"--help", quotedPath(testArgument(0)) + " --help", 0, "usage: "},
      {"--help after the plug-in", quotedPath(testArgument(0)) + " " + quotedPath(testArgument(1)) + " --help", 0,
       "usage: "},
      {"no arguments", quotedPath(testArgument(0)), 2, "usage: "},
      {"an unknown option", quotedPath(testArgument(0)) + " " + quotedPath(testArgument(1)) + " --shine", 2,
       "unknown option --shine\nusage: "},
  };
  for (const auto& c : cases) {
    ProgramRun run = runProgram(c.command);
    ASSERT_TRUE(run.started) << c.command;
    EXPECT_EQ(c.exitCode, run.exitCode) << c.what << "\n" << run.output;
    EXPECT_EQ(0u, run.output.find(c.begins)) << c.what << "\n  expected the output to begin with:\n"
                                             << c.begins << "\n  full output:\n"
                                             << run.output;
  }
}

// Without a display a modal box would wait for ever: demo-host says so at
// once, loads nothing and fails.
TEST(DemoHost, ShowsNoWindowWhereNobodyCanSeeIt) {
  if (!prefixIsHeadless()) GTEST_SKIP() << "this prefix has a display; the windows would wait to be closed";
  const struct {
    const char* option;
    const char* begins;
  } cases[] = {
      {"--about", "cannot show the About box: no display: "},
      {"--show", "cannot show the window: no display: "},
  };
  for (const auto& c : cases) {
    ProgramRun run = runDemoHost(testArgument(1), c.option);
    ASSERT_TRUE(run.started);
    EXPECT_EQ(3u, run.exitCode) << c.option << "\n" << run.output;
    EXPECT_EQ(0u, run.output.find(c.begins)) << c.option << "\n  expected the output to begin with:\n"
                                             << c.begins << "\n  full output:\n"
                                             << run.output;
    EXPECT_EQ(std::string::npos, run.output.find("loaded")) << c.option << "\n" << run.output;
  }
}

// The client view built without showing it: each control, read back, holds
// the images a client cuts from what the module answers.  The figures are
// the icon set's own: 37, 23, 9 and 17 toolbar buttons with 1, 0, 3 and 5
// separators, 16x16 small pictures, 32x15 list cells, 18x20 faces,
// 13 frames of 30x30, every icon group at both sizes.
TEST(DemoHost, ClientViewGetsEveryPictureFromTheModule) {
  ProgramRun run = runDemoHost(testArgument(1), "--check-view");
  ASSERT_TRUE(run.started);
  EXPECT_EQ(0u, run.exitCode) << run.output;
  const char* const expectedLines[] = {
      "toolbar 204 -> 101 enabled: items 38, separators 1, buttons 37 (enabled 37), images 37 of 20x19\n",
      "toolbar 204 -> 101 greyed: items 38, separators 1, buttons 37 (enabled 0), images 37 of 20x19\n",
      "toolbar 202 -> 103 enabled: items 23, separators 0, buttons 23 (enabled 23), images 23 of 20x19\n",
      "toolbar 202 -> 103 greyed: items 23, separators 0, buttons 23 (enabled 0), images 23 of 20x19\n",
      "toolbar 201 -> 102 enabled: items 12, separators 3, buttons 9 (enabled 9), images 9 of 20x19\n",
      "toolbar 201 -> 102 greyed: items 12, separators 3, buttons 9 (enabled 0), images 9 of 20x19\n",
      "toolbar 203 -> 104 enabled: items 22, separators 5, buttons 17 (enabled 17), images 17 of 16x15\n",
      "toolbar 203 -> 104 greyed: items 22, separators 5, buttons 17 (enabled 0), images 17 of 16x15\n",
      "tree 5 -> 110 cells 0-9: items 10, images 40 of 16x16\n",
      "tree 5 -> 110 cells 30-39: items 10, images 40 of 16x16\n",
      "tree 4 -> 109 cells 0-4: items 5, images 5 of 16x16\n",
      "tree 9 -> 113 cells 0-5: items 6, images 6 of 16x16\n",
      "list 6 -> 111 cells 0-6: items 7, images 21 of 32x15\n",
      "list 6 -> 111 cells 14-20: items 7, images 21 of 32x15\n",
      "list 10 -> 114 cells 0-1: items 2, images 2 of 16x16\n",
      "list 8 -> 106 cells 0-5: items 6, images 6 of 16x16\n",
      "list 1 -> 105 cells 0-5: items 6, images 6 of 16x16\n",
      "list 2 -> 108 cells 0-6: items 7, images 7 of 16x16\n",
      "list 7 -> 112 cells 0-4: items 5, images 5 of 18x20\n",
      "animation 3 -> 107: frames 13 of 30x30\n",
      "icon 101 -> 116: 16x16\nicon 101 -> 116: 32x32\n",
      "icon 102 -> 120: 16x16\nicon 102 -> 120: 32x32\n",
      "icon 103 -> 121: 16x16\nicon 103 -> 121: 32x32\n",
      "icon 104 -> 117: 16x16\nicon 104 -> 117: 32x32\n",
      "icon 105 -> 115: 16x16\nicon 105 -> 115: 32x32\n",
      "icon 106 -> 118: 16x16\nicon 106 -> 118: 32x32\n",
      "icon 107 -> 119: 16x16\nicon 107 -> 119: 32x32\n",
      "client view: 37 controls, every one with its images from the plug-in\n",
      "BKC_OnExit -> 0\n",
  };
  for (const char* line : expectedLines) {
    EXPECT_NE(std::string::npos, run.output.find(line)) << "expected in the output:\n"
                                                        << line << "\nfull output:\n"
                                                        << run.output;
  }
  EXPECT_EQ(std::string::npos, run.output.find("not what the request needs")) << run.output;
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
    EXPECT_NE(std::string::npos, run.output.find(line)) << "expected in the output:\n"
                                                        << line << "\nfull output:\n"
                                                        << run.output;
  }
}

}  // namespace
