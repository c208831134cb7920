#pragma once
// The paths given on the test program's command line after GoogleTest's
// flags: 0 is the module under test.  Null past the last one.
const char* testArgument(int index);
