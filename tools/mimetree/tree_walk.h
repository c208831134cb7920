#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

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

// One part of a walk whose steps are not over yet (see PartWalk).
struct WalkOpen {
  MimePart* part;
  MimePart* lastChild;      // the child begun last, null before the first
  MimePart* owned;          // the opened message this is the outermost part of, or null
  std::size_t numberCount;  // its own number's length; its children's extend it
  long children;            // how many of its children have begun
  long messages;            // how many opened messages it stands in
  bool messageSeen;         // its message, if any, has been walked or refused
  bool ended;               // the parse has read all of it
};

// PartWalk: walkParts taken as far as a parse still building the tree has
// got, so that a question is answered part by part while the message is
// read and each part's lines are let go once its steps are over.  Zero
// (PartWalk{}) before the first walkAsParsed.
struct PartWalk {
  std::vector<WalkOpen> open;
  std::vector<long> number;
  bool begun = false;
  bool over = false;     // every step has been taken
  bool stopped = false;  // visit stopped the walk or memory ran out: the rest is only let go
  WalkEnd end = WalkEnd::done;
  bool tooDeep = false;
};

// walkAsParsed: the next steps of walkParts(root, visit, &walk.tooDeep),
// as many as the parse has read the parts for; growing: the parse (with
// root as its outermost part) is still going on, called between two of its
// lines (from ParseWatch::passed); false once it is over, which takes every
// step left.  A part begins once the parse has read all of it, or, when it
// has parts of its own, its headers and the start of its first part; it
// ends once all of it has been read.  The steps are those of walkParts, in
// its order; what differs is what the tree holds: a part's headers, body
// and trailer are emptied once its end step is over (a multipart's body,
// its preamble, once its first part begins), so that the tree keeps lines
// only of the parts not yet answered.  The parts themselves, their types,
// boundaries and closing lines stay for the parse and its notes.  Once
// visit has stopped the walk (walk.end then stopped), later parts are let
// go without being visited.  walk.end and walk.tooDeep are walkParts'
// result and flag once walk.over.
void walkAsParsed(PartWalk& walk, MimePart& root, const std::function<bool(const PartStep&)>& visit, bool growing);

// walkStatus: the tool's exit status for the way a walk ended (0, or 1 when
// memory ran out), with a note on standard error for what the answer lacks.
int walkStatus(WalkEnd end, bool tooDeep);

// sectionNumber: the number of a step as text, "0" for the outermost part.
std::string sectionNumber(const PartStep& step);
