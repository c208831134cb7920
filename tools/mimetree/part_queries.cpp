#include "part_queries.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "mime_write.h"
#include "tree_walk.h"

int writeSerialized(const MimePart& root, const std::string& rest, Output& out) {
  // Written in pieces straight from the tree: the text is never built
  // whole, so it costs no memory of its size.
  auto put = [](void* output, const char* bytes, std::size_t n) {
    Output* to = static_cast<Output*>(output);
    to->add(bytes, n);
    return !to->failed();
  };
  if (!writePartText(&root, put, &out)) {
    if (out.failed()) return 0;  // the caller reports the failed write
    std::fprintf(stderr, "mimetree: not enough memory to write the tree back\n");
    return 1;
  }
  out.add(rest.data(), rest.size());
  return 0;
}

int writeHeader(const MimePart& root, const char* name, Output& out) {
  const StringListNode* line = root.headerLine(name);
  if (!line) {
    std::fprintf(stderr, "mimetree: no header named %s\n", readable(name).c_str());
    return 1;
  }
  // The value is a piece of its entry, so the entry's length bounds it.
  if (line->length >= 0x7FFFFFFFu) {
    std::fprintf(stderr, "mimetree: the header %s is too long to read\n", readable(name).c_str());
    return 1;
  }
  std::vector<char> value(line->length + 1);
  root.getHeader(name, value.data(), static_cast<int>(value.size()));
  out.put(value.data());
  return 0;
}

namespace {

// The path of part in the tree, found by the same walk the printers use.
std::string pathOf(const MimePart& root, const MimePart* wanted) {
  std::vector<long> numbers;  // per open level, the number of the current child
  for (const PartStep& step : walkTree(root)) {
    if (!step.part) {
      numbers.pop_back();
      continue;
    }
    if (step.depth > 0) ++numbers.back();
    if (step.part == wanted) {
      if (step.depth == 0) return "0";
      std::string path;
      for (std::size_t i = 0; i < numbers.size(); ++i) path += (i ? "." : "") + std::to_string(numbers[i]);
      return path;
    }
    numbers.push_back(0);
  }
  return "?";
}

}  // namespace

int writeFound(MimePart& root, const char* typeAndSubType, Output& out) {
  std::string type = typeAndSubType;
  std::string subType;
  std::size_t slash = type.find('/');
  if (slash != std::string::npos) {
    subType = type.substr(slash + 1);
    type.resize(slash);
  }
  auto wanted = [](const std::string& half) { return half.empty() || half == "*" ? nullptr : half.c_str(); };
  MimePart* found = root.findByType(wanted(type), wanted(subType));
  if (!found) {
    std::fprintf(stderr, "mimetree: no part of type %s\n", typeAndSubType);
    return 1;
  }
  out.put(pathOf(root, found) + "\t" + readable(found->type) + "/" + readable(found->subType) + "\n");
  return 0;
}
