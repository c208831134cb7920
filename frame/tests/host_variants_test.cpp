// The shipped module loaded by stand-in hosts of every kind the binding
// must tell apart.  Each host is its own process, since the module binds
// the process's main executable; each reports whether the load succeeded
// and which of its functions the module called.
//
// Arguments: MODULE.DLL HOSTS-DIRECTORY
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "run_program.h"
#include "test_arguments.h"

namespace {

struct HostCase {
  const char* host;  // executable name, built from the stand-in host
  const char* what;
  bool loads;
  int versionCalls;
};

const HostCase kHosts[] = {
    {"host-all", "all 56, version 2.10.00", true, 1},
    {"host-all-long-version", "all 56, version 12.345.6789", true, 1},
    {"host-all-old-version", "all 56, version 1.00", true, 1},
    {"host-no-setstatus-2.00.05", "no SetStatus, version 2.00.05", true, 1},
    {"host-no-setstatus-2.00.06", "no SetStatus, version 2.00.06", false, 1},
    {"host-no-setstatus-3.0", "no SetStatus, version 3.0", false, 1},
    {"host-no-setstatus-8-bytes", "no SetStatus, version 2.00.001 (8 bytes)", false, 1},
    {"host-no-setstatus-empty", "no SetStatus, empty version", true, 1},
    {"host-no-nextunread", "no NextUnread", true, 1},
    {"host-no-setstatus-no-nextunread", "no SetStatus, no NextUnread, 2.00.05", true, 1},
    {"host-no-getversion", "no GetVersion", false, 0},
    {"host-no-connect", "no Connect", false, 0},
    // Broken version answers.  Null counts as the empty text, as the
    // platform's length counts it.  A text that runs into a page the host
    // may not read before its terminator is never read there: it counts as
    // too long for an old version, so only a host with SetStatus loads.
    {"host-version-null", "all 56, version null", true, 1},
    {"host-no-setstatus-version-null", "no SetStatus, version null", true, 1},
    {"host-unterminated-noaccess", "all 56, 2.00.05 unterminated before a no-access page", true, 1},
    {"host-no-setstatus-unterminated-noaccess", "no SetStatus, 2.00.05 unterminated before a no-access page", false, 1},
    {"host-no-setstatus-unterminated-guard", "no SetStatus, 2.0 unterminated before a guard page", false, 1},
    {"host-no-setstatus-terminated-at-page-end", "no SetStatus, 2.00.05 ending right before a no-access page", true, 1},
};

TEST(HostVariants, LoadOrRefuseAsTheBindingDecides) {
  const char* module = testArgument(0);
  const char* hosts = testArgument(1);
  ASSERT_NE(nullptr, hosts) << "usage: MODULE.DLL HOSTS-DIRECTORY";
  for (const HostCase& c : kHosts) {
    std::string host = std::string(hosts) + "/" + c.host + ".exe";
    ProgramRun run = runProgram(quotedPath(host) + " " + quotedPath(module) + " --load-only");
    ASSERT_TRUE(run.started) << "could not start " << host << ", error " << GetLastError();

    // A refused load is the entry function's FALSE, nothing else: the
    // loader reports it as a failed initialisation, and the host says so.
    std::string expectedLoad =
        c.loads ? "loaded\n" : "refused: the plug-in declined this host (its binding refused, error 1114)\n";
    std::string expectedCalls =
        "calls into the host: BKA_GetVersion " + std::to_string(c.versionCalls) + ", others 0\n";
    std::string::size_type afterVersion = run.output.find('\n');
    std::string rest = afterVersion == std::string::npos ? run.output : run.output.substr(afterVersion + 1);
    EXPECT_EQ(expectedLoad + expectedCalls, rest) << "host " << c.what << "\n  full output:\n" << run.output;
    EXPECT_EQ(c.loads ? 0u : 1u, run.exitCode) << "host " << c.what;
  }
}

}  // namespace
