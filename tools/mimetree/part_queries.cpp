#include "part_queries.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "complaint.h"
#include "mime_write.h"
#include "tree_walk.h"

Answer writeSerialized(Message& message, Output& out) {
  // Written in pieces straight from the tree: the text is never built
  // whole, so it costs no memory of its size.
  auto put = [](void* output, const char* bytes, std::size_t n) {
    Output* to = static_cast<Output*>(output);
    to->add(bytes, n);
    return !to->failed();
  };
  out.put(message.envelope);
  if (!writePartText(&message.root, put, &out)) {
    if (out.failed()) return Answer::given;  // the caller reports the failed write
    complain("not enough memory to write the tree back");
    return Answer::failed;
  }
  out.put(message.rest);
  out.put(message.separator);
  return Answer::given;
}

Answer writeHeader(Message& message, const char* name, Output& out) {
  const MimePart& root = message.root;
  const StringListNode* line = root.headerLine(name);
  if (!line) return Answer::none;
  // The value is a piece of its entry, so the entry's length bounds it.
  if (line->length >= 0x7FFFFFFFu) {
    complain("the header %s is too long to read", readable(name).c_str());
    return Answer::failed;
  }
  std::vector<char> value(line->length + 1);
  root.getHeader(name, value.data(), static_cast<int>(value.size()));
  if (message.number) out.put(std::to_string(message.number) + "\t");
  out.put(value.data());
  return Answer::given;
}

Answer writeFound(Message& message, const char* typeAndSubType, Output& out) {
  MimePart& root = message.root;
  std::string type = typeAndSubType;
  std::string subType;
  std::size_t slash = type.find('/');
  if (slash != std::string::npos) {
    subType = type.substr(slash + 1);
    type.resize(slash);
  }
  auto wanted = [](const std::string& half) { return half.empty() || half == "*" ? nullptr : half.c_str(); };
  // The library searches each tree (the outermost and every opened message)
  // as a whole when the walk reaches its outermost part; the walk goes in
  // the same order, so the first step that reaches its own tree's match is
  // the first match of all.
  std::vector<const MimePart*> matchOfTree;  // one per tree being walked
  std::vector<bool> beginsTree;              // per open part
  std::string answer;
  bool tooDeep = false;
  WalkEnd end = walkParts(
      root,
      [&](const PartStep& step) {
        if (!step.part) {
          if (beginsTree.back()) matchOfTree.pop_back();
          beginsTree.pop_back();
          return true;
        }
        MimePart* part = const_cast<MimePart*>(step.part);
        bool treeRoot = beginsTree.empty() || step.message;
        beginsTree.push_back(treeRoot);
        if (treeRoot) matchOfTree.push_back(part->findByType(wanted(type), wanted(subType)));
        if (part != matchOfTree.back()) return true;
        answer = messagePath(message, sectionNumber(step)) + "\t" + readable(part->type) + "/" +
                 readable(part->subType) + "\n";
        return false;
      },
      &tooDeep);
  int status = walkStatus(end == WalkEnd::stopped ? WalkEnd::done : end, tooDeep);
  if (status != 0) return Answer::failed;
  if (end != WalkEnd::stopped) return Answer::none;
  out.put(answer);
  return Answer::given;
}
