#pragma once
// The library's one view of the platform's file services.  On Windows these
// are the Win32 calls themselves; elsewhere a stand-in that does what each
// of them must do for the file utilities, so that the same tests run
// natively and under Wine.
#include <cstdint>

// An open file: the platform's handle, or noFile.
using FileHandle = intptr_t;
constexpr FileHandle noFile = -1;

// lookUpFirstEntry: looks up the first directory entry that matches path,
// whose last component may hold the wildcards * and ?, and ends the lookup
// at once.  Returns 1 and sets *isDirectory when an entry matches, 0 when
// none does (path not null).
int lookUpFirstEntry(const char* path, int* isDirectory);

// openFileForReading: opens an existing file (never a directory) by path for
// reading, letting others read and write it meanwhile.  The path is taken as
// it stands: a bare name names a file of the current directory, nothing is
// searched.  Returns noFile on failure; the caller closes what it gets.
FileHandle openFileForReading(const char* path);

// fileSizeOf: the file's size in bytes as its low and high 32-bit parts, so
// that no size is cut.  Returns 0 when the size cannot be had.
int fileSizeOf(FileHandle file, uint32_t* low, uint32_t* high);

// readFromFile: reads up to count bytes into buffer and sets *done to how
// many came (fewer only at the end of the file).  Returns 0 on failure.
int readFromFile(FileHandle file, char* buffer, uint32_t count, uint32_t* done);

// closeFile: closes a file that openFileForReading opened.
void closeFile(FileHandle file);
