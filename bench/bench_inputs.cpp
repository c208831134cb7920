/*
 * Finds the message files of a named set and loads them whole into memory. setPaths turns the name
 * into paths, loadSet reads each one through readWholeFile into the set, and freeSet gives the
 * blocks back. The set holds its blocks as plain pointers, so a copied set shares them and only
 * one of the copies may be freed.
 */
#include "bench_inputs.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

bool readWholeFile(const char* path, char** bytes, size_t* size) {
  int fd = open(path, O_RDONLY);
  if (fd < 0) return false;
  struct stat st;
  if (fstat(fd, &st) != 0) {
    close(fd);
    return false;
  }
  size_t n = size_t(st.st_size);
  char* buffer = static_cast<char*>(malloc(n + 1));
  size_t done = 0;
  // read may return fewer bytes than asked for, so the loop goes on until n are in. A file that
  // shrank after fstat stops early and fails the check below.
  while (buffer && done < n) {
    ssize_t got = read(fd, buffer + done, n - done);
    if (got <= 0) break;
    done += size_t(got);
  }
  close(fd);
  if (!buffer || done != n) {
    free(buffer);
    return false;
  }
  buffer[n] = '\0';
  *bytes = buffer;
  *size = n;
  return true;
}

std::vector<std::string> setPaths(const std::string& cacheDir, const std::string& name) {
  std::vector<std::string> paths;
  if (name != "corpus") {
    std::string path = cacheDir + "/stress/" + name + ".eml";
    if (access(path.c_str(), R_OK) == 0) paths.push_back(path);
    return paths;
  }
  std::string dir = cacheDir + "/corpus";
  DIR* d = opendir(dir.c_str());
  if (!d) return paths;
  while (dirent* e = readdir(d)) {
    std::string file = e->d_name;
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".eml") == 0) paths.push_back(dir + "/" + file);
  }
  closedir(d);
  // readdir promises no order; sorting keeps the order of inputs the same from run to run.
  std::sort(paths.begin(), paths.end());
  return paths;
}

bool loadSet(const std::string& name, const std::vector<std::string>& paths, InputSet& set) {
  freeSet(set);
  set.name = name;
  for (const std::string& path : paths) {
    InputText text;
    text.path = path;
    if (!readWholeFile(path.c_str(), &text.bytes, &text.size)) {
      freeSet(set);
      return false;
    }
    set.totalBytes += text.size;
    set.largest = std::max(set.largest, text.size);
    set.texts.push_back(text);
  }
  // No paths at all also gives false, which is how an unknown set name gets reported.
  return !set.texts.empty();
}

void freeSet(InputSet& set) {
  for (InputText& text : set.texts) free(text.bytes);
  set.texts.clear();
  set.totalBytes = 0;
  set.largest = 0;
}
