#include "readable_text.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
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

// How a child of a multipart/alternative ranks for being the one shown:
// text/plain first, then text/html, then one that holds parts or a
// message, then any; among equals the first.
enum Rank { kPlain, kHtml, kHolder, kAny, kNoCandidate };

Rank rankOf(const MimePart& child) {
  if (isType(child, "text", "plain")) return kPlain;
  if (isType(child, "text", "html")) return kHtml;
  if (child.firstChild || canOpenMessage(&child)) return kHolder;
  return kAny;
}

// One part's text as it is shown, with what decoding it met.
struct Piece {
  std::string text;   // line ends as LF, ending in one
  std::string where;  // its path, when there is something to note
  PartFacts facts;
  unsigned problems;
};

// One open part of the walk.  For a multipart/alternative that is shown:
// the best of its children so far, and whether it is settled (a text/plain
// child came, so nothing later is shown) or its candidate's text is held.
struct Shown {
  bool skipped;
  bool alternative;
  bool settled;
  Rank best;
  bool holding;  // its candidate's pieces are the top of TextAnswer::held
};

struct TextAnswer {
  Message& message;
  Output& out;
  std::string fallback;
  BodyEnds ends;
  std::vector<Shown> open;
  // The pieces of the candidates not yet settled, innermost last: a
  // candidate inside a candidate is held inside it.
  std::vector<std::vector<Piece>> held;
  int status = 0;
  bool noMemory = false;
  bool anyShown = false;

  TextAnswer(Message& of, Output& to) : message(of), out(to) {}

  // give: a piece that is known to be shown, to the candidate holding it
  // or, when none does, to the output.  False once the output has failed.
  bool give(Piece&& piece) {
    if (!held.empty()) {
      held.back().push_back(std::move(piece));
      return true;
    }
    if (anyShown) out.put("\n");
    anyShown = true;
    out.put(piece.text);
    if (noteDecodeProblems(piece.where, piece.facts, piece.problems)) status = 1;
    return !out.failed();
  }

  // drop: an alternative's candidate is outdone; its text is not shown.
  void drop(Shown& alternative) {
    if (!alternative.holding) return;
    held.pop_back();
    alternative.holding = false;
  }

  // shown: whether a part that begins under the open parts is shown, and
  // for a child of an alternative what it means for the choice.
  bool shown(const PartStep& step) {
    if (open.empty()) return true;
    Shown& parent = open.back();
    if (parent.skipped) return false;
    if (step.message || !parent.alternative) return true;
    Rank rank = rankOf(*step.part);
    if (parent.settled) return false;
    if (rank == kPlain) {
      drop(parent);
      parent.settled = true;
      return true;
    }
    if (rank >= parent.best) return false;
    drop(parent);
    parent.best = rank;
    parent.holding = true;
    held.emplace_back();
    return true;
  }

  bool visit(const PartStep& step) {
    if (!step.part) {
      ends.leave();
      Shown closing = open.back();
      open.pop_back();
      if (!closing.holding) return true;
      // The alternative is over: its candidate is the one shown.
      std::vector<Piece> pieces = std::move(held.back());
      held.pop_back();
      for (Piece& piece : pieces)
        if (!give(std::move(piece))) return false;
      return true;
    }
    if (open.empty()) fallback = charsetOf(message.root);
    bool cut = ends.enter(step);
    const MimePart& part = *step.part;
    bool skipped = !shown(step);
    open.push_back(Shown{skipped, !skipped && isType(part, "multipart", "alternative"), false, kNoCandidate, false});
    if (skipped || part.firstChild || !isTextPart(part)) return true;
    Piece piece;
    if (!readPartFacts(part, fallback.empty() ? nullptr : fallback.c_str(), &piece.facts)) {
      noMemory = true;
      return false;
    }
    if (piece.facts.attachment) return true;
    DecodedBytes body;
    DecodedBytes text;
    if (!decodeBodyLines(part.body, piece.facts.encodingValue.c_str(), cut, &body)) {
      noMemory = true;
      return false;
    }
    bool converted = convertToUtf8(piece.facts.charset.c_str(), body.bytes, body.length, &text);
    piece.problems = body.problems | (converted ? text.problems : 0);
    std::free(body.bytes);
    if (!converted) {
      noMemory = true;
      return false;
    }
    // CR LF and lone CR as LF, the line end people's tools expect; a
    // last line without one gets one.
    piece.text.reserve(text.length + 1);
    std::size_t from = 0;
    for (std::size_t at = 0; at < text.length; ++at) {
      if (text.bytes[at] != '\r') continue;
      piece.text.append(text.bytes + from, at - from);
      piece.text += '\n';
      if (at + 1 < text.length && text.bytes[at + 1] == '\n') ++at;
      from = at + 1;
    }
    piece.text.append(text.bytes + from, text.length - from);
    if (text.length != 0 && text.bytes[text.length - 1] != '\n' && text.bytes[text.length - 1] != '\r')
      piece.text += '\n';
    std::free(text.bytes);
    // Named only for a note: a path thousands of levels deep is long.
    if (piece.problems) piece.where = messagePath(message, sectionNumber(step));
    return give(std::move(piece));
  }

  Answer finish(WalkEnd end, bool tooDeep) {
    if (noMemory) {
      complain("not enough memory");
      return Answer::failed;
    }
    int walked = walkStatus(end == WalkEnd::stopped ? WalkEnd::done : end, tooDeep);
    return walked != 0 || status != 0 ? Answer::failed : Answer::given;
  }
};

}  // namespace

PartAnswer readableTextAnswer(Message& message, Output& out) {
  auto answer = std::make_shared<TextAnswer>(message, out);
  return PartAnswer{[answer](const PartStep& step) { return answer->visit(step); },
                    [answer](WalkEnd end, bool tooDeep) { return answer->finish(end, tooDeep); }};
}
