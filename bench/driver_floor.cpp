// mime-floor FILE...: the least a round trip that keeps every line can cost
// as a whole process.  Each file is mapped, every line is copied into chunks
// of fresh memory backed by huge pages where the system has them (as a tree
// would hold them, without a tree), and the copies are written to stdout in
// large pieces.  No parsing, no nodes, no teardown: what is left is reading
// the input, touching memory for the copies and writing the output.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

const size_t kChunk = size_t(64) << 20;
const size_t kHuge = size_t(2) << 20;

// Chunks of kChunk bytes, aligned to a huge page, handed out in order.
struct Chunks {
  char* at = nullptr;
  char* end = nullptr;
  char* take(size_t n) {
    if (n > size_t(end - at)) {
      size_t size = n > kChunk ? (n + kHuge - 1) / kHuge * kHuge : kChunk;
      void* raw = mmap(nullptr, size + kHuge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (raw == MAP_FAILED) return nullptr;
      char* aligned = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(raw) + kHuge - 1) & ~(kHuge - 1));
#ifdef MADV_HUGEPAGE
      madvise(aligned, size, MADV_HUGEPAGE);
#endif
      at = aligned;
      end = aligned + size;
    }
    char* block = at;
    at += n;
    return block;
  }
};

bool writeAll(const char* bytes, size_t n) {
  while (n > 0) {
    ssize_t put = write(1, bytes, n);
    if (put <= 0) return false;
    bytes += put;
    n -= size_t(put);
  }
  return true;
}

bool copyFile(const char* path, Chunks& chunks) {
  int fd = open(path, O_RDONLY);
  if (fd < 0) return false;
  struct stat st = {};
  if (fstat(fd, &st) != 0 || st.st_size == 0) {
    bool empty = st.st_size == 0;
    close(fd);
    return empty;
  }
  size_t size = size_t(st.st_size);
  void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);
  if (mapped == MAP_FAILED) return false;
  const char* text = static_cast<const char*>(mapped);
  // The copies of one file lie one after another in the chunks, so each
  // run of them between chunk ends goes out in one write.
  const char* runStart = nullptr;
  size_t runLength = 0;
  bool ok = true;
  for (size_t at = 0; at < size && ok;) {
    const void* lf = memchr(text + at, '\n', size - at);
    size_t n = lf ? size_t(static_cast<const char*>(lf) - (text + at)) + 1 : size - at;
    char* copy = chunks.take(n);
    if (!copy) return false;
    memcpy(copy, text + at, n);
    if (copy != runStart + runLength) {
      ok = runLength == 0 || writeAll(runStart, runLength);
      runStart = copy;
      runLength = 0;
    }
    runLength += n;
    at += n;
  }
  ok = ok && (runLength == 0 || writeAll(runStart, runLength));
  munmap(mapped, size);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  Chunks chunks;
  for (int i = 1; i < argc; ++i) {
    if (!copyFile(argv[i], chunks)) {
      fprintf(stderr, "mime-floor: failed on %s\n", argv[i]);
      return 1;
    }
  }
  return 0;
}
