/*
 * Reads a binary file chunk by chunk into the caller's string, untouched if opening fails.
 */
#include "fixtures.h"

#include <cstdio>

bool loadFixture(const std::string& name, std::string* bytes) {
  std::string path = std::string(SUPPORT_FIXTURE_DIR) + "/" + name;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  bytes->clear();
  char chunk[4096];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes->append(chunk, n);
  // fread returns 0 at end or error; ferror must precede fclose.
  bool ok = !std::ferror(file);
  std::fclose(file);
  return ok;
}
