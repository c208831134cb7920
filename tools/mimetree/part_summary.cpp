/*
 * Gathers a part's facts first, because streamBody needs the encoding they give, then sets hasBody
 * for a childless part only; with children, decodedSize stays 0 and means nothing.
 */
#include "part_summary.h"

#include "body_stream.h"

bool summarizePart(const MimePart& part, bool lastLineEndIsDelimiters, const char* fallbackCharset,
                   PartSummary* summary) {
  *summary = PartSummary();
  if (!readPartFacts(part, fallbackCharset, &summary->facts)) return false;
  if (part.firstChild) return true;
  summary->hasBody = true;
  StreamEnd end = streamBody(part, summary->facts.encoding, lastLineEndIsDelimiters, &summary->problems,
                             &summary->decodedSize, [](const char*, std::size_t) { return true; });
  return end == StreamEnd::done;
}
