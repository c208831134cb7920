// mime-roundtrip-ours FILE...: each file parsed and written back to stdout,
// one after another; a whole process for the benchmark to time.  Linked
// with nothing but the library, so that its start-up is only its own.
#include <cstdio>

#include "peer_ours.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (!oursRoundTripFile(argv[i], 1)) {
      fprintf(stderr, "mime-roundtrip-ours: failed on %s\n", argv[i]);
      return 1;
    }
  }
  return 0;
}
