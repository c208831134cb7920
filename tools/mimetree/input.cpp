/*
 * Holds a whole input in memory, either as a mapped file or as a heap block with a NUL behind the
 * data. readInput tries mapping first and otherwise reads through stdio; a nonzero mapped tells
 * the other methods which kind they have. For a mapping, released and aheadTo record how far pages
 * were given back and asked for in advance, so a reader moving forward keeps little of it
 * resident. For a heap block, releaseBefore and dropBetween do nothing.
 */
#include "input.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "mapped_file.h"

Input::~Input() { release(); }

void Input::release() {
  if (mapped) {
    // The pages before released are already unmapped, and their addresses may since belong to
    // something else.
    unmapPages(bytes + released, mapped - released);
  } else {
    std::free(bytes);
  }
  bytes = nullptr;
  length = 0;
  mapped = 0;
  released = 0;
  aheadTo = 0;
}

void Input::releaseBefore(const char* upTo, std::size_t ahead) {
  if (!mapped) return;
  // Rounded down, because the page holding upTo still has bytes to be read.
  std::size_t done = roundDownToPage(static_cast<std::size_t>(upTo - bytes));
  if (done > released) {
    unmapPages(bytes + released, done - released);
    released = done;
  }
  std::size_t end = done + ahead < length ? done + ahead : length;
  // Starts at the page where the last request ended, so pages asked for earlier are not asked for
  // again.
  std::size_t from = aheadTo > done ? roundDownToPage(aheadTo) : done;
  if (end > from) {
    mapAhead(bytes + from, end - from);
    aheadTo = end;
  }
}

void Input::dropBetween(const char* from, const char* to) {
  if (!mapped || to <= from) return;
  // The start is rounded up and the end down, so only pages wholly inside the range go. With
  // 4096-byte pages, offsets 5000 to 13000 drop just 8192 to 12288.
  std::size_t first = roundDownToPage(static_cast<std::size_t>(from - bytes) + pageBytes() - 1);
  std::size_t last = roundDownToPage(static_cast<std::size_t>(to - bytes));
  if (first < released) first = roundDownToPage(released + pageBytes() - 1);
  if (last <= first) return;
  dropPages(bytes + first, last - first);
  // Dropped pages have to be asked for again, so the mark moves back to the first of them.
  if (aheadTo > first) aheadTo = first;
}

bool inputShrank() { return mappedFileShrank(); }

namespace {

// Room for at least `more` bytes and the terminator behind the length,
// doubling so that a large input is copied a bounded number of times.
bool makeRoom(Input* input, std::size_t* capacity, std::size_t more) {
  if (input->length + more + 1 <= *capacity) return true;
  std::size_t wanted = *capacity ? *capacity : 1 << 16;
  // For an empty input and 65536 more bytes, 65537 are needed with the terminator, so 65536
  // doubles once to 131072.
  while (wanted < input->length + more + 1) {
    if (wanted > static_cast<std::size_t>(-1) / 2) return false;
    wanted *= 2;
  }
  char* grown = static_cast<char*>(std::realloc(input->bytes, wanted));
  // A failed realloc leaves the old block valid and still owned by input, which is why the pointer
  // is replaced only afterwards.
  if (!grown) return false;
  input->bytes = grown;
  *capacity = wanted;
  return true;
}

}  // namespace

// Expects an Input that holds nothing, since the block pointer is overwritten while the length is
// only added to.
bool readInput(const char* path, Input* input, std::string* error) {
  bool fromStdin = std::strcmp(path, "-") == 0;
  const std::string name = fromStdin ? "standard input" : path;
  if (!fromStdin && mapFile(path, &input->bytes, &input->length, &input->mapped)) return true;
  std::FILE* file = fromStdin ? stdin : std::fopen(path, "rb");
  if (!file) {
    *error = "cannot read " + name + ": " + std::strerror(errno);
    return false;
  }
  // A file whose size is known is read into a block of just that size; a
  // pipe, or a file that grows while it is read, grows by doubling.
  std::size_t capacity = 0;
  if (!fromStdin && std::fseek(file, 0, SEEK_END) == 0) {
    long size = std::ftell(file);
    std::rewind(file);
    // A size of 0, or a failed malloc, leaves capacity at 0, and the loop below then allocates by
    // growing.
    if (size > 0 && static_cast<unsigned long>(size) < static_cast<std::size_t>(-1) / 2) {
      input->bytes = static_cast<char*>(std::malloc(static_cast<std::size_t>(size) + 1));
      if (input->bytes) capacity = static_cast<std::size_t>(size) + 1;
    }
  }
  constexpr std::size_t kChunk = 1 << 16;
  bool ok = true;
  for (;;) {
    // A 10-byte file gets 11 bytes; after 10 are read this holds, and the one-byte probe finds the
    // end without growing the block.
    if (input->length + 1 >= capacity) {
      // Full: grow only if there really is more to read.
      int next = capacity ? std::fgetc(file) : 0;
      if (next == EOF) {
        if (std::ferror(file)) {
          *error = "cannot read " + name + ": " + std::strerror(errno);
          ok = false;
        }
        break;
      }
      // The probed byte goes back, so that the next fread delivers it in its place.
      if (capacity) std::ungetc(next, file);
      if (!makeRoom(input, &capacity, kChunk)) {
        *error = "cannot read " + name + ": not enough memory";
        ok = false;
        break;
      }
    }
    std::size_t want = capacity - 1 - input->length;
    std::size_t n = std::fread(input->bytes + input->length, 1, want, file);
    input->length += n;
    if (n < want) {
      if (std::ferror(file)) {
        *error = "cannot read " + name + ": " + std::strerror(errno);
        ok = false;
      }
      break;
    }
  }
  // There is room for this byte because each read leaves one byte of the capacity unused.
  if (ok) input->bytes[input->length] = '\0';
  if (!fromStdin) std::fclose(file);
  return ok;
}
