/*
 * Gives the tests real files and folders through two sets of the same helpers, Win32 or POSIX,
 * chosen at compile time, and one writer shared by both. The path from newTempFolder is extended
 * with inFolder to name the entries. Because removeEntry takes only empty folders, a caller
 * removes the contents first and the folder last.
 */
#include "temp_folder.h"

#include <cstdio>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#endif

#if defined(_WIN32)

std::string newTempFolder() {
  char base[MAX_PATH];
  char name[MAX_PATH];
  if (GetTempPathA(MAX_PATH, base) == 0 || GetTempFileNameA(base, "fu", 0, name) == 0) return "";
  // GetTempFileNameA makes a unique file; a folder takes its name.
  DeleteFileA(name);
  // Creation fails if the name has been taken again since the delete, so an existing folder is not
  // handed out as new.
  return CreateDirectoryA(name, nullptr) ? name : "";
}

std::string inFolder(const std::string& folder, const std::string& name) { return folder + "\\" + name; }

bool makeFolder(const std::string& path) { return CreateDirectoryA(path.c_str(), nullptr) != FALSE; }

void removeEntry(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY)
    RemoveDirectoryA(path.c_str());
  else
    DeleteFileA(path.c_str());
}

std::string currentFolder() {
  char path[MAX_PATH];
  return GetCurrentDirectoryA(MAX_PATH, path) ? path : "";
}

bool changeFolder(const std::string& path) { return SetCurrentDirectoryA(path.c_str()) != FALSE; }

std::string programFileName() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  // A path that does not fit is cut and reported with the full buffer size, so that length counts
  // as failure.
  if (length == 0 || length >= MAX_PATH) return "";
  const std::string whole(path, length);
  // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
  // text.
  return whole.substr(whole.find_last_of("\\/") + 1);
}

#else

std::string newTempFolder() {
  char pattern[] = "/tmp/file-utils-XXXXXX";
  // mkdtemp overwrites the X's in place, so the pattern must be a writable array.
  return mkdtemp(pattern) ? pattern : "";
}

std::string inFolder(const std::string& folder, const std::string& name) { return folder + "/" + name; }

bool makeFolder(const std::string& path) { return mkdir(path.c_str(), 0700) == 0; }

void removeEntry(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return;
  if (S_ISDIR(status.st_mode))
    rmdir(path.c_str());
  else
    unlink(path.c_str());
}

std::string currentFolder() {
  char path[PATH_MAX];
  return getcwd(path, sizeof path) ? path : "";
}

bool changeFolder(const std::string& path) { return chdir(path.c_str()) == 0; }

std::string programFileName() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  // readlink cuts a long path silently and adds no terminator: a full buffer may be a cut path,
  // and the string below needs the explicit length.
  if (length <= 0 || static_cast<size_t>(length) >= sizeof path) return "";
  const std::string whole(path, static_cast<size_t>(length));
  return whole.substr(whole.rfind('/') + 1);
}

#endif

bool writeBytes(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose comes first so that the file is closed even after a short write; it also reports errors
  // from flushing buffered bytes.
  return std::fclose(file) == 0 && written;
}
