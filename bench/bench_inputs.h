#pragma once
#include <cstddef>
#include <string>
#include <vector>

// One input file held in memory: size bytes and a NUL behind them, because
// the parser reads up to a terminator.  bytes is owned (malloc).
struct InputText {
  std::string path;
  char* bytes = nullptr;
  size_t size = 0;
};

// The inputs of one benchmark case: the corpus (many messages) or one
// stress file.
struct InputSet {
  std::string name;
  std::vector<InputText> texts;
  size_t totalBytes = 0;
  size_t largest = 0;
};

// readWholeFile: the file's bytes with a NUL behind them in a new malloc
// block; false (nothing allocated) when it cannot be read.
bool readWholeFile(const char* path, char** bytes, size_t* size);
// setPaths: the files of a case under the cache directory: "corpus" is every
// .eml under corpus/, any other name is stress/NAME.eml.  Sorted; empty
// when there are none.
std::vector<std::string> setPaths(const std::string& cacheDir, const std::string& name);
// loadSet: reads paths into memory; false (set emptied) when one fails.
bool loadSet(const std::string& name, const std::vector<std::string>& paths, InputSet& set);
void freeSet(InputSet& set);
