// Every support test program reads text in a double-byte code page: under
// Wine the system's own (code page 932, which the tests are run in), and
// natively the library's stand-in for it, chosen here before any test runs.
// Tests of the native system code page choose it themselves and put this
// one back.
#include "codepage.h"

namespace {

#ifndef _WIN32
const bool chosen = (selectCodePage(CodePage::doubleByteStandIn), true);
#endif

}  // namespace
