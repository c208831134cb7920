// Entry of the test programs run under the 32-bit loader: GoogleTest takes
// its own flags, and what is left names the module under test and any
// further paths the program needs.
#include <gtest/gtest.h>

#include <cstdio>

#include "test_arguments.h"

namespace {
int argumentCount;
char** arguments;
}  // namespace

const char* testArgument(int index) { return index + 1 < argumentCount ? arguments[index + 1] : nullptr; }

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  argumentCount = argc;
  arguments = argv;
  if (testArgument(0) == nullptr) {
    std::fprintf(stderr, "usage: %s MODULE.DLL [more paths]\n", argv[0]);
    return 2;
  }
  return RUN_ALL_TESTS();
}
