#include "tree_walk.h"

std::vector<PartStep> walkTree(const MimePart& root) {
  std::vector<PartStep> steps;
  // For each open part, the child to visit next (null when all are done).
  std::vector<const MimePart*> nextChild;
  steps.push_back({&root, 0});
  nextChild.push_back(root.firstChild);
  while (!nextChild.empty()) {
    const MimePart* child = nextChild.back();
    if (!child) {
      nextChild.pop_back();
      steps.push_back({nullptr, static_cast<long>(nextChild.size())});
      continue;
    }
    nextChild.back() = child->next;
    steps.push_back({child, static_cast<long>(nextChild.size())});
    nextChild.push_back(child->firstChild);
  }
  return steps;
}
