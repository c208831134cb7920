#pragma once
#include <cstddef>

#include "mime_part.h"

// ParseWatch: told how far a parse has read, as it goes.  A caller that
// holds a large text in pages of its own (a mapped file) can give back what
// has been read while the rest is being parsed, so that the text and its
// tree are never both resident whole.
struct ParseWatch {
  // passed: no byte before upTo (a line start within the text) will be
  // read again by this parse.
  void (*passed)(void* context, const char* upTo);
  void* context;
  // every: passed is called each time the parse has read at least this
  // many bytes more (at least 1).
  std::size_t every;
};

// parseWatched: exactly MimePart::parseChecked(cursor, parentBoundary) on
// part (not null), calling watch.passed as it reads.
MimePart::Ending parseWatched(MimePart* part, const char** cursor, const char* parentBoundary, const ParseWatch& watch);
