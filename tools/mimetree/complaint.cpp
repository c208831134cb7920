/*
 * Holds one name for the whole process and puts it in front of each complaint, so callers pass
 * only the text and no line end.
 */
#include "complaint.h"

#include <cstdarg>
#include <cstdio>

namespace {

// A function-local static, so the string is built on first use.
std::string& current() {
  static std::string name;
  return name;
}

}  // namespace

void setSubject(const std::string& name) { current() = name; }

const std::string& subject() { return current(); }

void complain(const char* format, ...) {
  std::fprintf(stderr, "mimetree: %s: ", current().c_str());
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(stderr, format, arguments);
  va_end(arguments);
  std::fputc('\n', stderr);
}
