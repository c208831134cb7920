/*
 * Prints a message's tree while walkParts steps through it. Each begin step summarizes its part
 * and puts out one finished line, so lines already put stay when a later part fails. BodyEnds
 * moves along with the walk, entered when a part begins and left when it ends.
 */
#include "tree_print.h"

#include <string>

#include "body_stream.h"
#include "complaint.h"
#include "decoded_bytes.h"
#include "part_path.h"
#include "part_summary.h"
#include "tree_walk.h"

namespace {

std::string countOf(const char* name, const StringList& list) {
  unsigned long lines = 0;
  unsigned long long bytes = 0;
  for (const StringListNode* node = list.head; node; node = node->next) {
    ++lines;
    bytes += node->length;
  }
  return std::string(name) + " " + std::to_string(lines) + (lines == 1 ? " line " : " lines ") + std::to_string(bytes) +
         (bytes == 1 ? " byte" : " bytes");
}

}  // namespace

Answer printTree(Message& message, Output& out) {
  const std::string prefix = linePrefix(message);
  std::string fallback = charsetOf(message.root);
  BodyEnds ends;
  bool noMemory = false;
  bool tooDeep = false;
  WalkEnd end = walkParts(
      message.root,
      [&](const PartStep& step) {
        if (!step.part) {
          ends.leave();
          return true;
        }
        bool cut = ends.enter(step);
        const MimePart& part = *step.part;
        PartSummary summary;
        if (!summarizePart(part, cut, fallback.empty() ? nullptr : fallback.c_str(), &summary)) {
          // Returning false ends the walk as stopped, which walkStatus reports as 0; this flag
          // alone turns the lack of memory into a failure.
          noMemory = true;
          return false;
        }
        const PartFacts& facts = summary.facts;
        std::string line = prefix + shownPath(step) + " ";
        line += part.type[0] || part.subType[0] ? readable(part.type) + "/" + readable(part.subType)
                                                : std::string("(no type)");
        if (part.boundary) line += " boundary \"" + readable(part.boundary) + "\"";
        if (facts.hasFileName) line += " file \"" + shownText(facts.fileName) + "\"";
        line += " " + readable(facts.encodingName.c_str());
        if (!facts.charset.empty()) line += " charset " + readable(facts.charset.c_str());
        if (summary.hasBody) {
          line += " decoded " + std::to_string(summary.decodedSize) + (summary.decodedSize == 1 ? " byte" : " bytes");
          if (summary.problems & kDecodeBrokenTail) line += " (base64 cut short)";
        }
        // These are the stored sizes, before decoding. The body still has its lines here, as
        // walkParts takes a held message out of it only after this step.
        line += ": " + countOf("headers", part.headers) + ", " + countOf("body", part.body) + ", " +
                countOf("trailer", part.trailer) + "\n";
        out.put(line);
        return true;
      },
      &tooDeep);
  if (noMemory) {
    complain("not enough memory");
    return Answer::failed;
  }
  return walkStatus(end, tooDeep) ? Answer::failed : Answer::given;
}
