#include "file_services.h"

#include <windows.h>

int lookUpFirstEntry(const char* path, int* isDirectory) {
  WIN32_FIND_DATAA entry;
  HANDLE lookup = FindFirstFileA(path, &entry);
  if (lookup == INVALID_HANDLE_VALUE) return 0;
  FindClose(lookup);
  *isDirectory = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  return 1;
}

FileHandle openFileForReading(const char* path) {
  // CreateFileA rather than OpenFile: no 128-character limit on the path and
  // no search of the program's and the system's folders for a bare name.
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return noFile;
  return reinterpret_cast<FileHandle>(file);
}

int fileSizeOf(FileHandle file, uint32_t* low, uint32_t* high) {
  DWORD highPart = 0;
  SetLastError(NO_ERROR);
  const DWORD lowPart = GetFileSize(reinterpret_cast<HANDLE>(file), &highPart);
  // With the high part asked for, 0xFFFFFFFF is a valid low part; only the
  // error code tells a failure.
  if (lowPart == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) return 0;
  *low = lowPart;
  *high = highPart;
  return 1;
}

int readFromFile(FileHandle file, char* buffer, uint32_t count, uint32_t* done) {
  DWORD got = 0;
  if (!ReadFile(reinterpret_cast<HANDLE>(file), buffer, count, &got, nullptr)) return 0;
  *done = got;
  return 1;
}

void closeFile(FileHandle file) { CloseHandle(reinterpret_cast<HANDLE>(file)); }
