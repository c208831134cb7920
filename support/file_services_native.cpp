/*
 * Implements the file services on POSIX calls. A lookup splits the path at its last slash, then
 * either asks stat about a plain name or matches a wildcard name against the folder's entries. An
 * opened descriptor serves as the handle that the size, read and close calls take back.
 */
#include "file_services.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

bool hasWildcard(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

// fnmatch knows brackets and backslash escapes; a name on the target holds
// them as plain characters, so they are escaped.
std::string literalBrackets(const std::string& name) {
  std::string pattern;
  for (char c : name) {
    if (c == '[' || c == ']' || c == '\\') pattern += '\\';
    pattern += c;
  }
  return pattern;
}

int describe(const std::string& path, int* isDirectory) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return 0;
  *isDirectory = S_ISDIR(status.st_mode) ? 1 : 0;
  return 1;
}

}  // namespace

int lookUpFirstEntry(const char* path, int* isDirectory) {
  const std::string whole(path);
  const size_t slash = whole.rfind('/');
  // A slash at the very start is kept: "/a*" searches "/", "dir/a*" searches "dir".
  const std::string folder = slash == std::string::npos ? "." : whole.substr(0, slash == 0 ? 1 : slash);
  const std::string name = slash == std::string::npos ? whole : whole.substr(slash + 1);
  // A path that ends in a separator names no entry, as on the target.
  if (name.empty()) return 0;
  // Only the last component is matched; a wildcard in the folder part stays literal.
  if (!hasWildcard(name)) return describe(whole, isDirectory);

  DIR* listing = opendir(folder.c_str());
  if (listing == nullptr) return 0;
  const std::string pattern = literalBrackets(name);
  int found = 0;
  while (const dirent* entry = readdir(listing)) {
    if (fnmatch(pattern.c_str(), entry->d_name, 0) != 0) continue;
    // A matching entry that stat cannot describe, such as a dangling link, is passed over.
    if (describe(folder + "/" + entry->d_name, isDirectory)) {
      found = 1;
      break;
    }
  }
  closedir(listing);
  return found;
}

FileHandle openFileForReading(const char* path) {
  const int descriptor = open(path, O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return noFile;
  struct stat status;
  // The target cannot open a directory as a file; POSIX can.
  if (fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
    close(descriptor);
    return noFile;
  }
  return descriptor;
}

int fileSizeOf(FileHandle file, uint32_t* low, uint32_t* high) {
  struct stat status;
  if (fstat(static_cast<int>(file), &status) != 0 || status.st_size < 0) return 0;
  // A size of 4294967301 bytes gives high 1 and low 5.
  const uint64_t size = static_cast<uint64_t>(status.st_size);
  *low = static_cast<uint32_t>(size);
  *high = static_cast<uint32_t>(size >> 32);
  return 1;
}

int readFromFile(FileHandle file, char* buffer, uint32_t count, uint32_t* done) {
  uint32_t total = 0;
  // One read may bring fewer bytes than asked for: 10 bytes arriving as 6 and 4 take two rounds.
  while (total < count) {
    const ssize_t got = read(static_cast<int>(file), buffer + total, count - total);
    // A signal that interrupts read before any byte came is no failure, so it is retried.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return 0;
    if (got == 0) break;
    total += static_cast<uint32_t>(got);
  }
  *done = total;
  return 1;
}

void closeFile(FileHandle file) { close(static_cast<int>(file)); }
