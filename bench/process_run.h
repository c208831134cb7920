#pragma once
#include <string>
#include <vector>

// What one child process cost.
struct ProcessCost {
  double wallSeconds = 0;
  double cpuSeconds = 0;  // user + system time of the child
  long peakRssKb = 0;     // the child's own high-water mark
  long pageFaults = 0;    // minor and major page faults of the child
  bool ok = false;        // exited with status 0
  std::string failure;    // why not, for the benchmark's error line
};

// startSpawner: forks a helper that starts every later child.  Call it
// before loading inputs: Linux hands a child the high-water mark of the
// process it was forked from, so children of a big process would all report
// its size as their peak.  False when the helper cannot be started; children
// are then forked directly.
bool startSpawner();

// runProcess: runs argv[0] (a path) with stdout on /dev/null and waits for
// it; the wall time covers fork to reaped exit.
ProcessCost runProcess(const std::vector<std::string>& argv);
