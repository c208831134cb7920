#include "mapped_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

namespace {

// The one mapping the tool reads, for the handler below.
char* mappedStart = nullptr;
std::size_t mappedSpan = 0;
std::size_t pageSize = 4096;
volatile sig_atomic_t shrank = 0;

// Reading a page of a mapped file that the file no longer reaches raises
// SIGBUS.  The page is replaced with one of zeros, so the read goes on and
// finds a NUL there, which ends the text.  A SIGBUS anywhere else takes its
// default course when the faulting access is retried.
void onBusError(int, siginfo_t* info, void*) {
  char* at = static_cast<char*>(info->si_addr);
  if (mappedStart && at >= mappedStart && at < mappedStart + mappedSpan) {
    std::uintptr_t page = reinterpret_cast<std::uintptr_t>(at) & ~(std::uintptr_t(pageSize) - 1);
    void* zeros = mmap(reinterpret_cast<void*>(page), pageSize, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (zeros != MAP_FAILED) {
      shrank = 1;
      return;
    }
  }
  signal(SIGBUS, SIG_DFL);
}

}  // namespace

bool mapFile(const char* path, char** bytes, std::size_t* length, std::size_t* mapped) {
  int fd = open(path, O_RDONLY);
  if (fd < 0) return false;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 ||
      static_cast<unsigned long long>(st.st_size) > SIZE_MAX / 2) {
    close(fd);
    return false;
  }
  long page = sysconf(_SC_PAGESIZE);
  if (page > 0) pageSize = static_cast<std::size_t>(page);
  std::size_t size = static_cast<std::size_t>(st.st_size);
  // Address space for the file and at least one page of zeros behind it:
  // the NUL that ends the text, even when the file fills its last page.
  std::size_t span = (size / pageSize + 1) * pageSize;
  void* area = mmap(nullptr, span, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (area == MAP_FAILED) {
    close(fd);
    return false;
  }
  void* file = mmap(area, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED, fd, 0);
  close(fd);
  if (file == MAP_FAILED) {
    munmap(area, span);
    return false;
  }
  madvise(file, size, MADV_SEQUENTIAL);
  struct sigaction action = {};
  action.sa_sigaction = onBusError;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  sigaction(SIGBUS, &action, nullptr);
  mappedStart = static_cast<char*>(file);
  mappedSpan = span;
  *bytes = static_cast<char*>(file);
  *length = size;
  *mapped = span;
  return true;
}

void unmapPages(char* start, std::size_t n) {
  if (n > 0) munmap(start, n);
}

void mapAhead(char* start, std::size_t n) {
#ifdef MADV_POPULATE_READ
  if (n > 0) madvise(start, n, MADV_POPULATE_READ);
#endif
}

void dropPages(char* start, std::size_t n) {
  if (n > 0) madvise(start, n, MADV_DONTNEED);
}

std::size_t pageBytes() { return pageSize; }

std::size_t roundDownToPage(std::size_t n) { return n / pageSize * pageSize; }

bool mappedFileShrank() { return shrank != 0; }
