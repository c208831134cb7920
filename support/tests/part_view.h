#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "mime_part.h"

// kNoBoundary: the boundary of a view whose part has none; a boundary copy
// can never hold a NUL, so no real boundary looks like it.
inline const std::string kNoBoundary(1, '\0');

// PartView: one part of a tree in walk order (parent before children), as
// plain values, so that whole trees compare and print readably.
struct PartView {
  long depth = 0;
  std::string type;
  std::string subType;
  std::string boundary = kNoBoundary;
  std::vector<std::string> headers;
  std::vector<std::string> body;
  std::vector<std::string> trailer;
};

// partView: a view written out in a test's table of expected trees.
PartView partView(long depth, std::string type, std::string subType, std::string boundary, std::vector<std::string> headers,
                  std::vector<std::string> body, std::vector<std::string> trailer = {});

// viewOf: the parts under root (root first, its siblings not), in walk order.
std::vector<PartView> viewOf(const MimePart& root);

// describe: the views one line per part and per list, bytes made printable.
std::string describe(const std::vector<PartView>& parts);

// parseText: parses text into root (a fresh part) with parentBoundary, and
// gives the byte offset where the cursor stopped.
std::size_t parseText(const std::string& text, MimePart* root, const char* parentBoundary = nullptr);
