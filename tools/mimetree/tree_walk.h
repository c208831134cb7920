#pragma once
#include <vector>

#include "mime_part.h"

// PartStep: one event of a walk over a tree, parent before children: a part
// begins (its depth given), or the children of the last open part are over.
struct PartStep {
  const MimePart* part;  // null when a part ends
  long depth;
};

// walkTree: the walk over root (not its siblings) as a list of steps, each
// part's `begin` followed by its children's steps and then its `end`.  An
// explicit stack, not recursion, so that any depth is safe.
std::vector<PartStep> walkTree(const MimePart& root);
