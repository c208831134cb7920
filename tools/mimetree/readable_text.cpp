#include "readable_text.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "body_decode.h"
#include "body_stream.h"
#include "charset_convert.h"
#include "complaint.h"
#include "decode_notes.h"
#include "mime_message.h"
#include "part_facts.h"
#include "text.h"
#include "tree_walk.h"

namespace {

bool isType(const MimePart& part, const char* type, const char* subType) {
  return sameNoCase(part.type, type) && (!subType || sameNoCase(part.subType, subType));
}

// The one child of a multipart/alternative that is shown.
const MimePart* chosenAlternative(const MimePart& alternative) {
  for (const MimePart* child = alternative.firstChild; child; child = child->next)
    if (isType(*child, "text", "plain")) return child;
  for (const MimePart* child = alternative.firstChild; child; child = child->next)
    if (isType(*child, "text", "html")) return child;
  for (const MimePart* child = alternative.firstChild; child; child = child->next)
    if (child->firstChild || canOpenMessage(child)) return child;
  return alternative.firstChild;
}

// One open part of the walk: whether it is left out, and which child
// shows when it is an alternative.
struct Shown {
  bool skipped;
  const MimePart* chosen;
};

}  // namespace

Answer writeReadableText(Message& message, Output& out) {
  std::string fallback = charsetOf(message.root);
  BodyEnds ends;
  std::vector<Shown> open;
  int status = 0;
  bool noMemory = false;
  bool anyShown = false;
  bool tooDeep = false;
  WalkEnd end = walkParts(message.root, [&](const PartStep& step) {
    if (!step.part) {
      ends.leave();
      open.pop_back();
      return true;
    }
    bool cut = ends.enter(step);
    const MimePart& part = *step.part;
    bool skipped = !open.empty() && (open.back().skipped || (!step.message && open.back().chosen && open.back().chosen != &part));
    open.push_back(Shown{skipped, !skipped && isType(part, "multipart", "alternative") ? chosenAlternative(part) : nullptr});
    if (skipped || part.firstChild || !isTextPart(part)) return true;
    PartFacts facts;
    if (!readPartFacts(part, fallback.empty() ? nullptr : fallback.c_str(), &facts)) {
      noMemory = true;
      return false;
    }
    if (facts.attachment) return true;
    DecodedBytes body;
    DecodedBytes text;
    if (!decodeBodyLines(part.body, facts.encodingValue.c_str(), cut, &body)) {
      noMemory = true;
      return false;
    }
    bool converted = convertToUtf8(facts.charset.c_str(), body.bytes, body.length, &text);
    unsigned problems = body.problems | (converted ? text.problems : 0);
    std::free(body.bytes);
    if (!converted) {
      noMemory = true;
      return false;
    }
    if (anyShown) out.put("\n");
    anyShown = true;
    // CR LF and lone CR as LF, the line end people's tools expect; a
    // last line without one gets one.
    std::size_t from = 0;
    for (std::size_t at = 0; at < text.length; ++at) {
      if (text.bytes[at] != '\r') continue;
      out.add(text.bytes + from, at - from);
      out.put("\n");
      if (at + 1 < text.length && text.bytes[at + 1] == '\n') ++at;
      from = at + 1;
    }
    out.add(text.bytes + from, text.length - from);
    if (text.length != 0 && text.bytes[text.length - 1] != '\n' && text.bytes[text.length - 1] != '\r') out.put("\n");
    std::free(text.bytes);
    if (noteDecodeProblems(messagePath(message, sectionNumber(step)), facts, problems)) status = 1;
    return !out.failed();
  }, &tooDeep);
  if (noMemory) {
    complain("not enough memory");
    return Answer::failed;
  }
  int walked = walkStatus(end == WalkEnd::stopped ? WalkEnd::done : end, tooDeep);
  return walked != 0 || status != 0 ? Answer::failed : Answer::given;
}
