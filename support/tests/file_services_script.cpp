/*
 * Answers the file calls from fileServicesScript, with no disk behind them, and records there what
 * was opened, queried, read and closed. An open hands out one fixed handle, and the size, read and
 * close calls check theirs against it.
 */
#include "file_services_script.h"

#include <cstring>

#include "file_services.h"

FileServicesScript fileServicesScript;

namespace {
constexpr FileHandle scriptedFile = 7;
}

int lookUpFirstEntry(const char* path, int* isDirectory) {
  if (!fileServicesScript.entryFound) return 0;
  *isDirectory = fileServicesScript.entryIsDirectory ? 1 : 0;
  return 1;
}

FileHandle openFileForReading(const char* path) {
  ++fileServicesScript.opens;
  return fileServicesScript.openSucceeds ? scriptedFile : noFile;
}

int fileSizeOf(FileHandle file, uint32_t* low, uint32_t* high) {
  // Counted before the outcome is decided, so that a failed query shows up too.
  ++fileServicesScript.sizeQueries;
  if (file != scriptedFile || !fileServicesScript.sizeSucceeds) return 0;
  *low = fileServicesScript.sizeLow;
  *high = fileServicesScript.sizeHigh;
  return 1;
}

int readFromFile(FileHandle file, char* buffer, uint32_t count, uint32_t* done) {
  ++fileServicesScript.reads;
  fileServicesScript.readCount = count;
  if (file != scriptedFile || !fileServicesScript.readSucceeds) return 0;
  // Content shorter than count is a successful short read: 8 bytes asked of "abc" deliver 3.
  const size_t given = fileServicesScript.content.size() < count ? fileServicesScript.content.size() : count;
  std::memcpy(buffer, fileServicesScript.content.data(), given);
  *done = static_cast<uint32_t>(given);
  return 1;
}

void closeFile(FileHandle file) {
  if (file == scriptedFile) ++fileServicesScript.closes;
}
