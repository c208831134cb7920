#include "file_utils.h"

#include <cstdlib>
#include <cstring>

#include "alloc.h"
#include "codepage.h"
#include "file_services.h"

namespace {

// The spare bytes behind the file's bytes in a loaded block.
constexpr uint32_t loadSpare = 10;

// Control characters (DEL among them) and the space: dropped at the start
// of a name, and at its end once they have become spaces.
bool isBlankOrControl(char c) {
  const unsigned char b = static_cast<unsigned char>(c);
  return (b >= 0x01 && b <= 0x20) || b == 0x7F;
}

// The byte a single-byte character is written as: the file system refuses
// control characters and these punctuation marks in a name.  Every byte
// written in place of another is below 0x40, where no code page puts the
// second byte of a character, so that a replaced byte never joins the byte
// before it into one character.
char replacement(char c) {
  if (c != ' ' && isBlankOrControl(c)) return ' ';
  switch (c) {
    case '"':
      return '\'';
    case ':':
      return ';';
    case '*':
    case '/':
    case '<':
    case '>':
    case '?':
    case '\\':
    case '|':
      return '=';
    default:
      return c;
  }
}

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool startsWithWord(const char* name, const char* word) {
  for (; *word != '\0'; ++name, ++word)
    if (upper(*name) != *word) return false;
  return true;
}

// True for a name that Windows opens as a device whatever folder it is in:
// the device word, then optional spaces, then the end or an extension.
bool isDeviceName(const char* name) {
  size_t wordLength = 0;
  if (startsWithWord(name, "CON") || startsWithWord(name, "PRN") || startsWithWord(name, "AUX") ||
      startsWithWord(name, "NUL"))
    wordLength = 3;
  else if ((startsWithWord(name, "COM") || startsWithWord(name, "LPT")) && name[3] >= '1' && name[3] <= '9')
    wordLength = 4;
  if (wordLength == 0) return false;
  const char* rest = name + wordLength;
  while (*rest == ' ') ++rest;
  return *rest == '\0' || *rest == '.';
}

// Length of name[0, length) once trailing dots and spaces are gone, walking
// forward so that the second byte of a double-byte character is never
// removed.
int withoutTrailingDotsAndSpaces(const char* name, int length) {
  int keep = 0;
  for (int at = 0; at < length;) {
    const int step = characterLength(name + at);
    if (step == 2 || (name[at] != '.' && name[at] != ' ')) keep = at + step;
    at += step;
  }
  return keep;
}

// Where the last character of name[0, length) starts.
int lastCharacterStart(const char* name, int length) {
  int last = 0;
  for (int at = 0; at < length; at += characterLength(name + at)) last = at;
  return last;
}

// fitsLimit: true when a name of `length` bytes whose last character starts
// at `last` keeps to `limit` bytes, or to `limit + extra` when that last
// character began before the limit (then it has several bytes).
bool fitsLimit(int length, int last, int limit, int extra) {
  return length <= limit || (length <= limit + extra && last < limit);
}

// Puts a "_" in front of a device name of name[0, length), dropping its last
// character when the "_" would push it past the limit (see fitsLimit);
// returns the new length.  Any other name stays as it is.
// The bytes behind the shorter name become NUL; name[length + 1] must lie
// inside the caller's buffer.
int guardDeviceName(char* name, int length, int limit, int extra) {
  if (!isDeviceName(name)) return length;
  const int before = length;
  const int last = lastCharacterStart(name, length);
  if (!fitsLimit(length + 1, last + 1, limit, extra)) length = last;
  std::memmove(name + 1, name, static_cast<size_t>(length));
  name[0] = '_';
  // Terminated before it is walked again, so that its last character is
  // never read together with what the move left behind it.
  std::memset(name + length + 1, 0, static_cast<size_t>(before - length + 1));
  return withoutTrailingDotsAndSpaces(name, length + 1);
}

}  // namespace

int fileExists(const char* path) {
  if (path == nullptr) return 0;
  int isDirectory = 0;
  if (!lookUpFirstEntry(path, &isDirectory)) return 0;
  return isDirectory ? 0 : 1;
}

void makeFileName(const char* text, char* fileName, int fileNameSize) {
  std::memset(fileName, 0, static_cast<size_t>(fileNameSize));
  const int limit = fileNameSize - 3;

  const char* p = text;
  while (isBlankOrControl(*p)) ++p;

  int length = 0;
  while (*p != '\0' && length < limit) {
    const int step = characterLength(p);
    if (step == 1) {
      fileName[length++] = replacement(*p++);
      continue;
    }
    // A character of several bytes goes whole and unchanged, or not at all.
    if (!fitsLimit(length + step, length, limit, 1)) break;
    std::memcpy(fileName + length, p, static_cast<size_t>(step));
    length += step;
    p += step;
  }
  length = withoutTrailingDotsAndSpaces(fileName, length);
  std::memset(fileName + length, 0, static_cast<size_t>(fileNameSize - length));
  if (length == 0) {
    std::memcpy(fileName, "(noname)", 9);
    return;
  }
  length = guardDeviceName(fileName, length, limit, 1);
  std::memset(fileName + length, 0, static_cast<size_t>(fileNameSize - length));
}

void fitFileName(char* name, int maxLength) {
  const int length = static_cast<int>(std::strlen(name));
  if (length <= maxLength) return;

  // The extension runs from the last dot on; a dot that begins the name
  // starts no extension.
  int dot = 0;
  for (int at = 0; at < length; at += characterLength(name + at))
    if (at > 0 && name[at] == '.') dot = at;
  const int extension = (dot > 0 && length - dot <= maxLength / 4) ? length - dot : 0;
  const int stemEnd = extension > 0 ? dot : length;

  int stem = 0;
  while (stem < stemEnd) {
    const int step = characterLength(name + stem);
    if (stem + step > maxLength - extension) break;
    stem += step;
  }
  // A stem that now ends on dots or spaces loses them; one of nothing else
  // is "(noname)", as in makeFileName.
  stem = withoutTrailingDotsAndSpaces(name, stem);
  if (stem == 0) {
    std::memcpy(name, "(noname)", 8);
    stem = 8;
  }
  std::memmove(name + stem, name + length - extension, static_cast<size_t>(extension));
  // Terminated before it is walked again, so that its last character is
  // never read together with the bytes the move left behind it.
  std::memset(name + stem + extension, 0, static_cast<size_t>(length - stem - extension));
  int fitted = withoutTrailingDotsAndSpaces(name, stem + extension);
  std::memset(name + fitted, 0, static_cast<size_t>(length - fitted));
  // A cut can leave a device word with nothing but spaces behind it.
  fitted = guardDeviceName(name, fitted, maxLength, 0);
  std::memset(name + fitted, 0, static_cast<size_t>(length - fitted));
}

size_t loadBlockSize(uint32_t low, uint32_t high) {
  if (high != 0 || low == 0 || low > UINT32_MAX - loadSpare) return 0;
  return static_cast<size_t>(low) + loadSpare;
}

char* loadFile(const char* path) {
  if (path == nullptr) return nullptr;
  const FileHandle file = openFileForReading(path);
  if (file == noFile) return nullptr;

  uint32_t low = 0;
  uint32_t high = 0;
  const size_t blockSize = fileSizeOf(file, &low, &high) ? loadBlockSize(low, high) : 0;
  char* block = blockSize != 0 ? static_cast<char*>(supportAllocate(blockSize)) : nullptr;
  uint32_t done = 0;
  if (block == nullptr || !readFromFile(file, block, low, &done)) {
    closeFile(file);
    std::free(block);
    return nullptr;
  }
  closeFile(file);
  block[done < low ? done : low] = '\0';
  return block;
}
