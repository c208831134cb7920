#include "peer_ours.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "bench_inputs.h"
#include "mime_part.h"

MimePart* oursParse(const char* text) {
  // Parts come from the library's own allocator, which gives null rather
  // than throwing.
  MimePart* root = new MimePart;
  if (!root) return nullptr;
  const char* cursor = text;
  root->parse(&cursor, nullptr);
  return root;
}

void oursRelease(MimePart* root) { delete root; }

long oursDepth(const MimePart* root) {
  long depth = 0;
  for (const MimePart* p = root ? root->firstChild : nullptr; p; p = p->firstChild) ++depth;
  return depth;
}

bool oursRoundTripFile(const char* path, int outFd) {
  char* bytes = nullptr;
  size_t size = 0;
  if (!readWholeFile(path, &bytes, &size)) return false;
  bool ok = false;
  {
    MimePart root;
    const char* cursor = bytes;
    root.parse(&cursor, nullptr);
    // The tree holds copies of every line, so the input can go before the
    // output is made: the input and the output are never held together.
    free(bytes);
    bytes = nullptr;
    if (char* text = root.serialize()) {
      size_t n = strlen(text);
      size_t done = 0;
      while (done < n) {
        ssize_t put = write(outFd, text + done, n - done);
        if (put <= 0) break;
        done += size_t(put);
      }
      ok = done == n;
      free(text);
    }
  }
  free(bytes);
  return ok;
}
