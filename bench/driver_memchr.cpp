// mime-linecount FILE...: each file read and its line feeds counted; the
// whole-process pace no line reader can beat.
#include <cstdio>
#include <cstdlib>

#include "bench_inputs.h"
#include "limit_memchr.h"

int main(int argc, char** argv) {
  size_t lines = 0;
  for (int i = 1; i < argc; ++i) {
    char* bytes = nullptr;
    size_t size = 0;
    if (!readWholeFile(argv[i], &bytes, &size)) {
      fprintf(stderr, "mime-linecount: cannot read %s\n", argv[i]);
      return 1;
    }
    lines += countLineFeeds(bytes, size);
    free(bytes);
  }
  printf("%zu\n", lines);
  return 0;
}
