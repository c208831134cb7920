#include "file_utils.h"

#include <cstdlib>
#include <cstring>

#include "codepage.h"
#include "file_services.h"

namespace {

// The spare bytes behind the file's bytes in a loaded block.
constexpr uint32_t loadSpare = 10;


// The byte a single-byte character is written as: the file system refuses
// control characters and these punctuation marks in a name.
char replacement(char c) {
  const unsigned char b = static_cast<unsigned char>(c);
  if (b >= 0x01 && b <= 0x1F) return ' ';
  switch (c) {
    case '"': return '\'';
    case ':': return ';';
    case '*': case '/': case '<': case '>': case '?': case '\\': case '|': return '=';
    default: return c;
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
  while (static_cast<unsigned char>(*p) >= 0x01 && static_cast<unsigned char>(*p) <= 0x20) ++p;

  int length = 0;
  while (*p != '\0' && length < limit) {
    // A double-byte character goes unchanged; a lead byte that ends the
    // text is a single byte from 0x80 up, which no replacement touches.
    if (characterLength(p) == 2) {
      fileName[length++] = *p++;
      fileName[length++] = *p++;
    } else {
      fileName[length++] = replacement(*p++);
    }
  }
  length = withoutTrailingDotsAndSpaces(fileName, length);
  std::memset(fileName + length, 0, static_cast<size_t>(fileNameSize - length));

  if (length == 0) {
    std::memcpy(fileName, "(noname)", 9);
    return;
  }
  if (!isDeviceName(fileName)) return;

  // The "_" must not push the name past its limit: a last character that
  // would then start at the limit goes, as the copy above would have dropped it.
  const int last = lastCharacterStart(fileName, length);
  if (last >= limit - 1) length = last;
  std::memmove(fileName + 1, fileName, static_cast<size_t>(length));
  fileName[0] = '_';
  length = withoutTrailingDotsAndSpaces(fileName, length + 1);
  std::memset(fileName + length, 0, static_cast<size_t>(fileNameSize - length));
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
  char* block = blockSize != 0 ? static_cast<char*>(std::malloc(blockSize)) : nullptr;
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
