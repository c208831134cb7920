#pragma once
// What the file given as the plug-in is, read from its headers, so that a
// host can say in words why it will not or could not load it.
#include <windows.h>

#include <cstdint>

enum class PluginFileKind {
  missing,   // no such file, or it cannot be opened
  notPe,     // no MZ header pointing at a PE header
  notI386,   // a PE file for another machine
  program,   // a 32-bit PE file without the DLL flag: an EXE
  cutShort,  // a 32-bit DLL whose headers or sections reach past its end
  dll,       // a 32-bit DLL with all its headers and sections present
};

struct PluginFile {
  PluginFileKind kind = PluginFileKind::missing;
  uint64_t size = 0;    // bytes in the file
  uint64_t needed = 0;  // bytes its headers and sections claim (cutShort, dll)
};

// Reads the headers of the file at `path` (not null).  Opens the file only
// to read it; loads nothing.
PluginFile inspectPluginFile(const char* path);

// Prints, as one "refused: ..." line, why LoadLibraryA(path) failed with
// `error`: missing, not a DLL, cut short or damaged, declined by the
// plug-in, or the system's own words.
void printLoadFailure(const char* path, DWORD error);
