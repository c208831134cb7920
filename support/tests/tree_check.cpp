/*
 * Checks and describes parsed MIME trees for the tests, reporting the first fault as text and
 * success as the empty text. checkTree walks the parts with an explicit stack and hands the three
 * line lists of a part to checkList, which runs listProblems before it looks at line ends. linesOf
 * and shapeOf check nothing; they turn a list or a tree into plain values for comparison.
 */
#include "tree_check.h"

#include <cstring>
#include <unordered_set>
#include <utility>

namespace {

// checkLineEnds: a parsed line (its text and length already checked) ends
// in CR LF and holds no other line break but the folds of a header entry.
std::string checkLineEnds(const StringListNode* node, bool headerEntry) {
  const char* text = node->text;
  std::size_t n = node->length;
  if (n < 2 || text[n - 2] != '\r' || text[n - 1] != '\n') return "a line that does not end in CR LF";
  for (std::size_t i = 0; i + 2 < n; ++i) {
    bool crLf = text[i] == '\r' && text[i + 1] == '\n';
    // In "A: b\r\n c\r\n" the CR at byte 4 is followed by LF and a space, so it is a fold; the
    // extra ++i skips its LF, which the next round would otherwise report.
    if (crLf && headerEntry && (text[i + 2] == ' ' || text[i + 2] == '\t')) {
      ++i;
      continue;
    }
    if (text[i] == '\r' || text[i] == '\n') return "a line break inside a stored line at byte " + std::to_string(i);
  }
  return "";
}

// listProblems has to come first: checkLineEnds indexes the text by length and relies on a
// non-null text.
std::string checkList(const StringList& list, bool headerEntries, const char* what) {
  std::string fault = listProblems(list);
  for (const StringListNode* node = list.head; fault.empty() && node; node = node->next)
    fault = checkLineEnds(node, headerEntries);
  return fault.empty() ? "" : std::string(what) + ": " + fault;
}

}  // namespace

std::string checkTree(const MimePart& root) {
  std::unordered_set<const MimePart*> seen;
  std::vector<const MimePart*> toVisit{&root};
  while (!toVisit.empty()) {
    const MimePart* part = toVisit.back();
    toVisit.pop_back();
    // A part hanging under two parents is pushed twice; the second insert fails here.
    if (!seen.insert(part).second) return "a part reached twice";
    if (!std::memchr(part->type, '\0', sizeof part->type)) return "type not terminated";
    if (!std::memchr(part->subType, '\0', sizeof part->subType)) return "subType not terminated";
    for (auto [list, name] :
         {std::pair{&part->headers, "headers"}, {&part->body, "body"}, {&part->trailer, "trailer"}}) {
      std::string fault = checkList(*list, list == &part->headers, name);
      if (!fault.empty()) return fault;
    }
    if (part->firstChild && !part->boundary) return "children without a boundary";
    for (const MimePart* child = part->firstChild; child; child = child->next) toVisit.push_back(child);
  }
  return "";
}

std::string listProblems(const StringList& list) {
  if (!list.head || !list.tail) return list.head || list.tail ? "only one of head and tail set" : "";
  if (list.head->prev) return "head has a prev";
  const StringListNode* previous = nullptr;
  for (const StringListNode* node = list.head; node; node = node->next) {
    // This also ends a walk round a loop, since a node come back to would need two different
    // prevs.
    if (node->prev != previous) return "prev does not point back";
    if (!node->text) return "a node without text";
    std::size_t n = std::strlen(node->text);
    // A NUL inside the stored bytes shows up here too, as strlen stops short of length.
    if (n != node->length)
      return "length " + std::to_string(node->length) + " but text of " + std::to_string(n) + " bytes";
    previous = node;
  }
  return previous == list.tail ? "" : "the last node is not tail";
}

std::vector<std::string> linesOf(const StringList& list) {
  std::vector<std::string> lines;
  for (const StringListNode* node = list.head; node; node = node->next) {
    lines.push_back(node->text ? std::string(node->text, node->length) : "<null text>");
  }
  return lines;
}

// Keeps no record of the parts seen, so it relies on a proper tree, which checkTree can establish
// beforehand.
TreeShape shapeOf(const MimePart& root) {
  TreeShape shape;
  std::vector<std::pair<const MimePart*, long>> toVisit{{&root, 0}};
  while (!toVisit.empty()) {
    auto [part, depth] = toVisit.back();
    toVisit.pop_back();
    ++shape.parts;
    if (depth > shape.depth) shape.depth = depth;
    for (const MimePart* child = part->firstChild; child; child = child->next) toVisit.emplace_back(child, depth + 1);
  }
  return shape;
}
