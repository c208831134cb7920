#include "input.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

Input::~Input() { std::free(bytes); }

namespace {

// Room for at least `more` bytes and the terminator behind the length,
// doubling so that a large input is copied a bounded number of times.
bool makeRoom(Input* input, std::size_t* capacity, std::size_t more) {
  if (input->length + more + 1 <= *capacity) return true;
  std::size_t wanted = *capacity ? *capacity : 1 << 16;
  while (wanted < input->length + more + 1) {
    if (wanted > static_cast<std::size_t>(-1) / 2) return false;
    wanted *= 2;
  }
  char* grown = static_cast<char*>(std::realloc(input->bytes, wanted));
  if (!grown) return false;
  input->bytes = grown;
  *capacity = wanted;
  return true;
}

}  // namespace

bool readInput(const char* path, Input* input, std::string* error) {
  bool fromStdin = std::strcmp(path, "-") == 0;
  std::FILE* file = fromStdin ? stdin : std::fopen(path, "rb");
  if (!file) {
    *error = std::string("cannot read ") + path + ": " + std::strerror(errno);
    return false;
  }
  std::size_t capacity = 0;
  constexpr std::size_t kChunk = 1 << 16;
  bool ok = true;
  for (;;) {
    if (!makeRoom(input, &capacity, kChunk)) {
      *error = std::string("cannot read ") + path + ": not enough memory";
      ok = false;
      break;
    }
    std::size_t n = std::fread(input->bytes + input->length, 1, kChunk, file);
    input->length += n;
    if (n < kChunk) {
      if (std::ferror(file)) {
        *error = std::string("cannot read ") + path + ": " + std::strerror(errno);
        ok = false;
      }
      break;
    }
  }
  if (ok) input->bytes[input->length] = '\0';
  if (!fromStdin) std::fclose(file);
  return ok;
}
