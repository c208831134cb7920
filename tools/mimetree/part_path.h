#pragma once
#include <string>
#include <vector>

#include "tree_walk.h"

// A part's path, as --find prints it and --extract takes it: "0" for the
// outermost part, else its section numbers joined by dots (sectionNumber).

// kMostShownNumbers: a path of more numbers than this is shortened where it
// is shown for every part (the tree, the JSON), so that the output of a
// deeply nested message stays proportional to its number of parts.
constexpr std::size_t kMostShownNumbers = 24;

// shownPath: the step's path; past kMostShownNumbers numbers its first and
// last twelve with "...(N more)..." between them, N the numbers left out.
// --find gives such a path whole.
std::string shownPath(const PartStep& step);

// parsePath: path ("0", or numbers of at least 1 joined by single dots) as
// numbers into numbers (empty for "0").  False for anything else.
bool parsePath(const char* path, std::vector<long>* numbers);

// isAtPath: the step's part is the one numbers (from parsePath) names.
bool isAtPath(const PartStep& step, const std::vector<long>& numbers);
