#pragma once
#include <string>

#include <windows.h>

// What a program printed (stdout and stderr together, CR LF read as LF)
// and how it ended.  `started` is false when it could not be started.
struct ProgramRun {
  bool started = false;
  DWORD exitCode = 0;
  std::string output;
};

// Runs `commandLine` to its end, collecting everything it prints.
ProgramRun runProgram(const std::string& commandLine);

// `path` in double quotes, for a command line.
std::string quotedPath(const std::string& path);
