/*
 * Counts line feeds by jumping from one to the next with memchr; text after the last one adds
 * nothing.
 */
#include "limit_memchr.h"

#include <cstring>

size_t countLineFeeds(const char* bytes, size_t size) {
  size_t count = 0;
  const char* end = bytes + size;
  for (const char* p = bytes; p < end; ++count) {
    p = static_cast<const char*>(memchr(p, '\n', size_t(end - p)));
    if (!p) break;
    ++p;
  }
  return count;
}
