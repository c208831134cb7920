/*
 * Flattens a part tree into a list of plain values, which the other functions here print or
 * compare. viewOf walks the tree with its own stack and records each part's depth, and describe,
 * describeFully and sameTree work from that list alone. Parents come before their children, so
 * order and depth together fix the tree's shape.
 */
#include "part_view.h"

#include <utility>

#include "printable.h"
#include "tree_check.h"

// Padding, closes and part keep their defaults, so a view made here matches a parsed one through
// describe, not through describeFully.
PartView partView(long depth, std::string type, std::string subType, std::string boundary,
                  std::vector<std::string> headers, std::vector<std::string> body, std::vector<std::string> trailer) {
  PartView view;
  view.depth = depth;
  view.type = std::move(type);
  view.subType = std::move(subType);
  view.boundary = std::move(boundary);
  view.headers = std::move(headers);
  view.body = std::move(body);
  view.trailer = std::move(trailer);
  return view;
}

std::vector<PartView> viewOf(const MimePart& root) {
  std::vector<PartView> views;
  // The stack is on the heap, so a tree 100,000 levels deep needs no deep call stack.
  std::vector<std::pair<const MimePart*, long>> toVisit{{&root, 0}};
  while (!toVisit.empty()) {
    // The pair is copied out, so pop_back leaves part and depth valid.
    auto [part, depth] = toVisit.back();
    toVisit.pop_back();
    PartView view;
    view.depth = depth;
    view.type = part->type;
    view.subType = part->subType;
    // A part without a boundary keeps kNoBoundary and so differs from one whose boundary is empty;
    // for the paddings below, null and empty look the same.
    if (part->boundary) view.boundary = part->boundary;
    view.headers = linesOf(part->headers);
    view.body = linesOf(part->body);
    view.trailer = linesOf(part->trailer);
    if (part->openingPadding) view.openingPadding = part->openingPadding;
    if (part->closingPadding) view.closingPadding = part->closingPadding;
    // A closing line the text lacked is written behind children: what
    // counts is whether the part's text has one.
    view.closes = part->closed || part->firstChild != nullptr;
    // Borrowed pointer: it is good only while the tree lives.
    view.part = part;
    views.push_back(std::move(view));
    // Children go on the stack last to first, so the first comes out first.
    std::vector<const MimePart*> children;
    for (const MimePart* child = part->firstChild; child; child = child->next) children.push_back(child);
    // With children A (holding A1) and B, B is pushed before A; A comes off and pushes A1, so the
    // order is root, A, A1, B.
    for (auto it = children.rbegin(); it != children.rend(); ++it) toVisit.emplace_back(*it, depth + 1);
  }
  return views;
}

std::string describe(const std::vector<PartView>& parts) {
  std::string out;
  for (const PartView& part : parts) {
    std::string pad(2 * part.depth, ' ');
    // (none) has no quotes, while an empty boundary prints as a pair of them.
    out += pad + "part " + printable(part.type) + "/" + printable(part.subType) + " boundary " +
           (part.boundary == kNoBoundary ? std::string("(none)") : printable(part.boundary)) + "\n";
    out += pad + "  headers " + printable(part.headers) + "\n";
    out += pad + "  body " + printable(part.body) + "\n";
    out += pad + "  trailer " + printable(part.trailer) + "\n";
  }
  return out;
}

std::string describeFully(const std::vector<PartView>& parts) {
  std::string out;
  for (const PartView& part : parts) {
    std::string pad(2 * part.depth, ' ');
    out += pad + "part " + printable(part.type) + "/" + printable(part.subType) + " boundary " +
           (part.boundary == kNoBoundary ? std::string("(none)") : printable(part.boundary)) + " opening padding " +
           printable(part.openingPadding) + (part.closes ? " closed" : " not closed") + " closing padding " +
           printable(part.closingPadding) + "\n";
    out += pad + "  headers " + printable(part.headers) + "\n";
    out += pad + "  body " + printable(part.body) + "\n";
    out += pad + "  trailer " + printable(part.trailer) + "\n";
  }
  return out;
}

bool sameTree(const MimePart& a, const MimePart& b) {
  std::vector<PartView> x = viewOf(a), y = viewOf(b);
  // Equal sizes are needed before y can be indexed by x's positions.
  if (x.size() != y.size()) return false;
  for (size_t i = 0; i < x.size(); ++i) {
    const PartView& p = x[i];
    const PartView& q = y[i];
    if (p.depth != q.depth || p.type != q.type || p.subType != q.subType || p.boundary != q.boundary ||
        p.openingPadding != q.openingPadding || p.closingPadding != q.closingPadding || p.closes != q.closes ||
        p.headers != q.headers || p.body != q.body || p.trailer != q.trailer) {
      return false;
    }
  }
  return true;
}

std::size_t parseText(const std::string& text, MimePart* root, const char* parentBoundary) {
  const char* cursor = text.c_str();
  root->parse(&cursor, parentBoundary);
  // parse moves cursor within text's own buffer, so the difference is the number of bytes
  // consumed.
  return static_cast<std::size_t>(cursor - text.c_str());
}
