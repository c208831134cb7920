#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "mime_part.h"

// PartStep: one event of a walk over a tree, parent before children: a part
// begins, or the part last begun that is still open ends.
struct PartStep {
  const MimePart* part;  // the part that begins; null when one ends
  long depth;            // of the part that begins or ends; the outermost is 0
  // message: the part begins as the message inside the part begun just
  // before it (that part's message, not one of its children).
  bool message;
  // The part's section number as mail servers number them for a client
  // (numbers[0], numbers[1], ... joined by dots): children are numbered
  // from 1 inside their parent; the message inside a part takes that
  // part's number when it has children of its own, and the number with
  // ".1" behind it, its body's, when it has none.  The outermost part has
  // none (count 0).  Valid during the call only.
  const long* numbers;
  std::size_t count;
};

// kMostNestedMessages: how many opened messages deep a walk goes; a message
// deeper in than that is shown as the part that holds it, unopened.  Real
// mail nests a few; each level costs another pass over what it holds.
constexpr long kMostNestedMessages = 100;

enum class WalkEnd { done, stopped, noMemory };

// walkParts: the walk over root (not its siblings): each part's begin, then,
// when the part holds a message that can be opened (canOpenMessage), the
// steps of that message, then its children's steps, then its end.  visit
// returns false to stop the walk (the result is then `stopped`).  An explicit
// stack, not recursion, so that any depth is safe.  Each message is opened
// when its part's begin step is over, and released when its own steps are:
// it is moved out of the part's body (takeMessage), which no later step
// reads, so that a message inside a message is held once, not once per
// level.  The walk thus spends the tree: it is for a tool that answers one
// question.
// noMemory when a message could not be opened for want of memory; *tooDeep
// is set when a message was left unopened for kMostNestedMessages.
WalkEnd walkParts(MimePart& root, const std::function<bool(const PartStep&)>& visit, bool* tooDeep);

// walkTree: the same walk over root alone, opening no message; the tree is
// left as it is.
void walkTree(const MimePart& root, const std::function<bool(const PartStep&)>& visit);

// walkStatus: the tool's exit status for the way a walk ended (0, or 1 when
// memory ran out), with a note on standard error for what the answer lacks.
int walkStatus(WalkEnd end, bool tooDeep);

// sectionNumber: the number of a step as text, "0" for the outermost part.
std::string sectionNumber(const PartStep& step);
