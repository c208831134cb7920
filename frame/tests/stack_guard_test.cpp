// The module's own stack guard, in a child process built like the module:
// the guard gets a value of its process with a NUL lowest byte, another in
// another process; a watched function that stays inside its buffer comes
// back, and one that writes over the guard ends the process at once with
// the stack-overrun status, before it can return on a damaged stack.
//
// Arguments: CHILD.EXE
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "run_program.h"
#include "test_arguments.h"

namespace {

ProgramRun runChild(const std::string& arguments) { return runProgram(quotedPath(testArgument(0)) + " " + arguments); }

TEST(StackGuard, SeededPerProcessWithANulLowByte) {
  ProgramRun first = runChild("guard");
  ProgramRun second = runChild("guard");
  ASSERT_TRUE(first.started && second.started) << "could not start " << testArgument(0);
  ASSERT_EQ(0u, first.exitCode) << first.output;
  ASSERT_EQ(9u, first.output.size()) << "asked for the guard, got \"" << first.output << "\"";
  unsigned long guard = std::stoul(first.output, nullptr, 16);
  EXPECT_EQ(0u, guard & 0xFF) << "guard " << first.output;
  EXPECT_NE(0u, guard >> 8) << "guard " << first.output;
  EXPECT_NE(0x2F8E5A00u, guard) << "the guard kept its value from before seeding";
  EXPECT_NE(first.output, second.output) << "two processes, the same guard";
}

TEST(StackGuard, AnOverwrittenGuardEndsTheProcess) {
  struct Case {
    int bytes;
    DWORD exitCode;
    const char* output;
  };
  const Case cases[] = {
      {16, 0, "returned\n"},  // the whole buffer, not a byte more
      {17, 0xC0000409, ""},   // one byte over: the guard's NUL byte
      {64, 0xC0000409, ""},   // over the guard and the return address
  };
  for (const Case& c : cases) {
    ProgramRun run = runChild("fill " + std::to_string(c.bytes));
    ASSERT_TRUE(run.started);
    EXPECT_EQ(c.exitCode, run.exitCode) << "asked to write " << c.bytes << " bytes into 16, output \"" << run.output
                                        << "\"";
    EXPECT_EQ(c.output, run.output) << "asked to write " << c.bytes << " bytes into 16";
  }
}

}  // namespace
