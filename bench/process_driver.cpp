/*
 * Runs one implementation over a list of files, in order, as the whole work of a process. The
 * result is meant as an exit status: 0 when every file succeeded, 1 at the first that failed, 2
 * for a name that is not built in.
 */
#include <cstdio>
#include <cstdlib>

#include "bench_cases.h"
#include "bench_inputs.h"
#include "limit_memchr.h"
#if BENCH_HAVE_OURS
#include "peer_ours.h"
#endif
#if BENCH_HAVE_GMIME
#include "peer_gmime.h"
#endif

int runProcessDriver(const std::string& impl, int fileCount, char** files) {
#if BENCH_HAVE_GMIME
  // Started even with no files, so that the idle run that gives the memory
  // baseline pays the library's own start-up too.
  if (impl == "gmime") gmimeStart();
#endif
  for (int i = 0; i < fileCount; ++i) {
    bool ok = false;
    // The later branches each begin with else, so the chain stays valid whichever libraries are
    // compiled in.
    if (impl == "memchr") {
      char* bytes = nullptr;
      size_t size = 0;
      if (readWholeFile(files[i], &bytes, &size)) {
        // The volatile store keeps the compiler from dropping the count, and the scan with it, as
        // unused.
        volatile size_t lines = countLineFeeds(bytes, size);
        (void)lines;
        free(bytes);
        ok = true;
      }
    }
#if BENCH_HAVE_OURS
    else if (impl == "ours") ok = oursRoundTripFile(files[i], 1);
#endif
#if BENCH_HAVE_GMIME
    else if (impl == "gmime") ok = gmimeRoundTripFile(files[i], 1);
#endif
    else {
      fprintf(stderr, "mime-bench: %s is not built in\n", impl.c_str());
      return 2;
    }
    if (!ok) {
      fprintf(stderr, "mime-bench: %s failed on %s\n", impl.c_str(), files[i]);
      return 1;
    }
  }
  return 0;
}
