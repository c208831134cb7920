// mime-roundtrip-gmime FILE...: the peer library's counterpart of
// mime-roundtrip-ours.
#include <cstdio>

#include "peer_gmime.h"

int main(int argc, char** argv) {
  // Started even with no files, so that the idle run that gives the memory
  // baseline pays the library's own start-up too.
  gmimeStart();
  for (int i = 1; i < argc; ++i) {
    if (!gmimeRoundTripFile(argv[i], 1)) {
      fprintf(stderr, "mime-roundtrip-gmime: failed on %s\n", argv[i]);
      return 1;
    }
  }
  return 0;
}
