#pragma once
#include <string>
#include <vector>

#include "mime_part.h"

// checkTree: the empty text when the tree under root (root, its children and
// theirs, not root's own siblings) is what the parser promises, otherwise a
// description of the first fault found: lists linked both ways with head and
// tail at their ends, every length the byte length of its text, every stored
// line ending in CR LF with no other line break except the folds of a header
// entry, type and subType terminated within their fields, a boundary on every
// part that has children, and no part reached twice.  Walks without
// recursion, so any depth can be checked.
std::string checkTree(const MimePart& root);

// linesOf: the texts of a list, head to tail ("<null text>" for a node
// without one).
std::vector<std::string> linesOf(const StringList& list);

// listProblems: the empty text when list is well linked (head and tail at
// its ends, prev pointing back) and every node has a text whose byte length
// is its length; otherwise what is wrong first.  Says nothing of line ends,
// so it serves lists built by hand as well as parsed ones.
std::string listProblems(const StringList& list);

// TreeShape: the number of parts under root (root included) and the deepest
// nesting (root alone is 0).
struct TreeShape {
  long parts = 0;
  long depth = 0;
};
TreeShape shapeOf(const MimePart& root);
