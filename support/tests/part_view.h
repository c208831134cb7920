#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "mime_part.h"

// kNoBoundary: the boundary of a view whose part has none; a boundary copy
// can never hold a NUL, so no real boundary looks like it.
inline const std::string kNoBoundary(1, '\0');

// PartView: one part of a tree in walk order (parent before children), as
// plain values, so that whole trees compare and print readably.  The tests'
// one view of a tree: tables of expected trees write them, and the
// lookups, round trips and fuzzers compare and walk trees through them.
struct PartView {
  long depth = 0;
  std::string type;
  std::string subType;
  std::string boundary = kNoBoundary;
  std::vector<std::string> headers;
  std::vector<std::string> body;
  std::vector<std::string> trailer;
  // How the part's delimiter lines stood: the blanks behind the boundary on
  // its opening and closing lines, and whether its text closes it (a closing
  // line read, or children, behind which the writer adds one).  Tables of
  // expected trees leave them out; describeFully and sameTree read them.
  std::string openingPadding;
  std::string closingPadding;
  bool closes = false;
  // The part viewed; null in a view a table wrote.
  const MimePart* part = nullptr;
};

// partView: a view written out in a test's table of expected trees.
PartView partView(long depth, std::string type, std::string subType, std::string boundary,
                  std::vector<std::string> headers, std::vector<std::string> body,
                  std::vector<std::string> trailer = {});

// viewOf: the parts under root (root first, its siblings not), in walk order.
std::vector<PartView> viewOf(const MimePart& root);

// describe: the views one line per part and per list, bytes made printable.
std::string describe(const std::vector<PartView>& parts);

// describeFully: describe with the delimiter lines' padding and closing, for
// failure messages about whole trees.
std::string describeFully(const std::vector<PartView>& parts);

// sameTree: true when both trees have the same shape and every part the same
// type, subtype, boundary, delimiter lines (with their padding) and lines.
bool sameTree(const MimePart& a, const MimePart& b);

// parseText: parses text into root (a fresh part) with parentBoundary, and
// gives the byte offset where the cursor stopped.
std::size_t parseText(const std::string& text, MimePart* root, const char* parentBoundary = nullptr);
