#pragma once
#include "mime_part.h"
#include "output.h"

// printTree: one line per part, parent before children: its depth, type and
// subtype, boundary, and how many lines and bytes its headers, body and
// trailer hold.  Indentation stops growing at a depth of 32, so that a deep
// tree's output stays proportional to the number of parts.
void printTree(const MimePart& root, Output& out);
