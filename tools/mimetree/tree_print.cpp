#include "tree_print.h"

#include <string>

#include "tree_walk.h"

namespace {

std::string countOf(const char* name, const StringList& list) {
  unsigned long lines = 0;
  unsigned long long bytes = 0;
  for (const StringListNode* node = list.head; node; node = node->next) {
    ++lines;
    bytes += node->length;
  }
  return std::string(name) + " " + std::to_string(lines) + (lines == 1 ? " line " : " lines ") + std::to_string(bytes) +
         (bytes == 1 ? " byte" : " bytes");
}

}  // namespace

Answer printTree(Message& message, Output& out) {
  constexpr long kMaxIndent = 32;
  const std::string prefix = linePrefix(message);
  bool tooDeep = false;
  WalkEnd end = walkParts(message.root, [&](const PartStep& step) {
    if (!step.part) return true;
    const MimePart& part = *step.part;
    std::string line = prefix;
    line.append(2 * (step.depth < kMaxIndent ? step.depth : kMaxIndent), ' ');
    line += std::to_string(step.depth) + " ";
    line += part.type[0] || part.subType[0] ? readable(part.type) + "/" + readable(part.subType) : std::string("(no type)");
    if (part.boundary) line += " boundary \"" + readable(part.boundary) + "\"";
    line += ": " + countOf("headers", part.headers) + ", " + countOf("body", part.body) + ", " + countOf("trailer", part.trailer) + "\n";
    out.put(line);
    return true;
  }, &tooDeep);
  return walkStatus(end, tooDeep) ? Answer::failed : Answer::given;
}
