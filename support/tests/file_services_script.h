#pragma once
// A scripted stand-in for the file services: each test says what the
// platform answers (sizes no disk here can hold, failures no real file
// gives) and reads back what the code under test asked of it.
#include <cstdint>
#include <string>

struct FileServicesScript {
  // What the platform answers.
  bool entryFound = false;
  bool entryIsDirectory = false;
  bool openSucceeds = true;
  bool sizeSucceeds = true;
  uint32_t sizeLow = 0;
  uint32_t sizeHigh = 0;
  bool readSucceeds = true;
  std::string content;  // what a read delivers, at most the count asked for

  // What was asked of it.
  int opens = 0;
  int sizeQueries = 0;
  int reads = 0;
  uint32_t readCount = 0;
  int closes = 0;
};

// The one script the stand-in follows; tests set it up afresh.
extern FileServicesScript fileServicesScript;
