// Helpers shared by the lookup, header, serializer and round-trip tests and
// the round-trip fuzzer: trees built by hand, torn down without recursion,
// compared and printed.
#pragma once
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "mime_part.h"
#include "mime_write.h"
#include "part_view.h"
#include "printable.h"
#include "tree_check.h"

namespace mimetesting {

using Lines = std::vector<std::string>;

// copyText: a heap copy for a part's boundary, owned by the part from then on.
inline char* copyText(const char* text) {
  size_t n = strlen(text) + 1;
  char* copy = static_cast<char*>(malloc(n));
  if (copy != nullptr) memcpy(copy, text, n);
  return copy;
}

// fillList: appends each line as a node of list.
inline void fillList(StringList& list, const Lines& lines) {
  for (const std::string& line : lines) list.append(line.c_str());
}

// One copy of each list helper, shared with the parser's tests.
using ::linesOf;
using ::listProblems;

// PartContents: what one hand-built part holds; fields left out are empty.
struct PartContents {
  const char* type;
  const char* subType;
  const char* boundary;
  Lines headers;
  Lines body;
  Lines trailer;

  PartContents(const char* type_ = "", const char* subType_ = "", const char* boundary_ = nullptr, Lines headers_ = {},
               Lines body_ = {}, Lines trailer_ = {})
      : type(type_),
        subType(subType_),
        boundary(boundary_),
        headers(std::move(headers_)),
        body(std::move(body_)),
        trailer(std::move(trailer_)) {}
};

// fillPart: gives part (empty, fresh) what contents holds.
inline void fillPart(MimePart& part, const PartContents& contents) {
  strncpy(part.type, contents.type, sizeof part.type - 1);
  strncpy(part.subType, contents.subType, sizeof part.subType - 1);
  if (contents.boundary != nullptr) part.boundary = copyText(contents.boundary);
  fillList(part.headers, contents.headers);
  fillList(part.body, contents.body);
  fillList(part.trailer, contents.trailer);
}

// newPart: a heap part as the parser makes children, filled from contents.
inline MimePart* newPart(const PartContents& contents) {
  MimePart* part = new MimePart;
  fillPart(*part, contents);
  return part;
}

// addChild: links child (heap, from newPart) behind parent's last child.
inline MimePart* addChild(MimePart& parent, MimePart* child) {
  if (parent.firstChild == nullptr) {
    parent.firstChild = child;
  } else {
    MimePart* last = parent.firstChild;
    while (last->next != nullptr) last = last->next;
    last->next = child;
  }
  return child;
}

// releaseChildren: destroys root's whole child chain without recursion, so
// that trees of any depth and width can be torn down on a small stack; root
// itself stays to its owner.
inline void releaseChildren(MimePart& root) {
  std::vector<MimePart*> all;
  if (root.firstChild != nullptr) all.push_back(root.firstChild);
  root.firstChild = nullptr;
  for (size_t i = 0; i < all.size(); ++i) {
    MimePart* part = all[i];
    if (part->next != nullptr) all.push_back(part->next);
    if (part->firstChild != nullptr) all.push_back(part->firstChild);
    part->next = nullptr;
    part->firstChild = nullptr;
  }
  for (MimePart* part : all) delete part;
}

// takeText: a serialize() result as a string; frees the block.  A null
// result becomes "<null>".
inline std::string takeText(char* block) {
  if (block == nullptr) return "<null>";
  std::string text(block);
  free(block);
  return text;
}

// streamedText: what writePartText gives its sink, gathered into one
// string; "<failed>" when it reports a failure.
inline std::string streamedText(const MimePart& part) {
  std::string text;
  auto gather = [](void* context, const char* bytes, size_t n) {
    static_cast<std::string*>(context)->append(bytes, n);
    return true;
  };
  return writePartText(&part, gather, &text) ? text : "<failed>";
}

// normaliseLineEnds: every line end (CR LF, lone CR, lone LF) as CR LF, and a
// last line without a line end given one, as the parser stores lines.
inline std::string normaliseLineEnds(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8 + 2);
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "\r\n";
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  if (!out.empty() && out.back() != '\n') out += "\r\n";
  return out;
}

// describeTree: one line per part and per stored line, delimiter lines'
// padding and closing included, for failure messages.
inline std::string describeTree(const MimePart& root) { return describeFully(viewOf(root)); }

// referenceText: the text a part should serialize to, written the plain
// recursive way for cross-checking on shallow trees.
inline void referenceLines(std::string& out, const StringList& list) {
  for (const StringListNode* node = list.head; node != nullptr; node = node->next) {
    out.append(node->text, node->length);
  }
}

inline std::string referenceText(const MimePart& part) {
  std::string out;
  referenceLines(out, part.headers);
  referenceLines(out, part.body);
  if (part.firstChild == nullptr && !part.closed) return out;
  std::string boundary = part.boundary ? part.boundary : "";
  auto padding = [](const char* blanks) { return std::string(blanks ? blanks : ""); };
  for (const MimePart* child = part.firstChild; child != nullptr; child = child->next) {
    out += "--" + boundary + padding(child->openingPadding) + "\r\n" + referenceText(*child);
  }
  out += "--" + boundary + "--" + padding(part.closingPadding) + "\r\n";
  referenceLines(out, part.trailer);
  return out;
}

}  // namespace mimetesting
