#pragma once
#include <cstdint>
#include <string>

#include "part_facts.h"

// PartSummary: what the tree and the JSON tell of each part beside its
// stored lines: its facts and, for a part without parts of its own, the
// size of its decoded body.
struct PartSummary {
  PartFacts facts;
  bool hasBody = false;  // no parts of its own: decodedSize is its body's
  std::uint64_t decodedSize = 0;
  unsigned problems = 0;  // DecodeProblem bits met decoding the body
};

// summarizePart: the summary of part, its body (when it has no parts)
// decoded only to be counted, nothing of it kept; lastLineEndIsDelimiters
// as BodyEnds gives it, fallbackCharset (may be null) the message's
// charset.  False when memory runs out.
bool summarizePart(const MimePart& part, bool lastLineEndIsDelimiters, const char* fallbackCharset,
                   PartSummary* summary);
