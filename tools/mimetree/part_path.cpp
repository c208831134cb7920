/*
 * Turns a step's section numbers into text and a user's path into numbers, and compares the two,
 * with an empty list standing for "0".
 */
#include "part_path.h"

#include <cerrno>
#include <cstdlib>

std::string shownPath(const PartStep& step) {
  if (step.count <= kMostShownNumbers) return sectionNumber(step);
  // Twelve from each end; with more than 24 numbers the ends cannot overlap. For 30 the middle
  // reads "...(6 more)...".
  const std::size_t kept = kMostShownNumbers / 2;
  std::string text;
  for (std::size_t i = 0; i < kept; ++i) text += (i ? "." : "") + std::to_string(step.numbers[i]);
  text += "...(" + std::to_string(step.count - 2 * kept) + " more)...";
  for (std::size_t i = step.count - kept; i < step.count; ++i)
    text += (i > step.count - kept ? "." : "") + std::to_string(step.numbers[i]);
  return text;
}

bool parsePath(const char* path, std::vector<long>* numbers) {
  numbers->clear();
  if (path[0] == '0' && path[1] == '\0') return true;
  const char* at = path;
  for (;;) {
    // strtol would accept leading blanks or a sign; this also refuses an empty path and a trailing
    // dot.
    if (*at < '0' || *at > '9') return false;
    errno = 0;
    char* end = nullptr;
    long number = std::strtol(at, &end, 10);
    if (errno != 0 || number < 1) return false;
    numbers->push_back(number);
    at = end;
    if (*at == '\0') return true;
    if (*at != '.') return false;
    ++at;
  }
}

bool isAtPath(const PartStep& step, const std::vector<long>& numbers) {
  // A step without a part never matches.
  if (!step.part || step.count != numbers.size()) return false;
  for (std::size_t i = 0; i < step.count; ++i)
    if (step.numbers[i] != numbers[i]) return false;
  return true;
}
