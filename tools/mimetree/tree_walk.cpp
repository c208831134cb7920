#include "tree_walk.h"

#include <cstdio>
#include <string>
#include <vector>

#include "complaint.h"
#include "mime_message.h"

namespace {

// ended: whether the parse has read all of walk.open[i].  A part has been
// read whole once a sibling follows it, once its parent's closing line has
// come or once its parent has been read; a part of an opened message, or
// of a tree no longer growing, always has.  Looked up through the open
// parts without recursion, and kept once known.
bool ended(PartWalk& walk, std::size_t i, bool growing) {
  std::size_t j = i;
  for (;;) {
    const WalkOpen& open = walk.open[j];
    if (!growing || open.ended || open.messages > 0 || open.part->next) break;
    if (j == 0) return false;
    if (walk.open[j - 1].part->closed) break;
    --j;
  }
  for (std::size_t k = j; k <= i; ++k) walk.open[k].ended = true;
  return true;
}

// letGo: the lines of a part whose steps are over.
void letGo(MimePart* part) {
  part->headers.clear();
  part->body.clear();
  part->trailer.clear();
}

// walkOn: the steps of the walk from where it stands, as far as the tree
// has been read (growing) or to its end.  openMessages false: no message
// is opened and nothing written, so root may be a const tree's (walkTree).
// release: the lines of the parts that are over are let go (walkAsParsed);
// without it a stopped walk ends at once.
void walkOn(PartWalk& walk, MimePart& root, const std::function<bool(const PartStep&)>& visit, bool openMessages,
            bool growing, bool release) {
  if (walk.over) return;
  auto take = [&](const PartStep& step) {
    if (walk.stopped) return;
    if (!visit(step)) {
      walk.stopped = true;
      if (walk.end == WalkEnd::done) walk.end = WalkEnd::stopped;
    }
  };
  if (!walk.begun) {
    if (growing && !root.firstChild) return;
    walk.begun = true;
    walk.open.push_back(WalkOpen{&root, nullptr, nullptr, 0, 0, 0, false, !growing});
    take(PartStep{&root, 0, false, walk.number.data(), 0});
  }
  while (!walk.open.empty()) {
    if (walk.stopped && !release) {
      for (const WalkOpen& open : walk.open) delete open.owned;
      walk.open.clear();
      break;
    }
    std::size_t at = walk.open.size() - 1;
    WalkOpen& top = walk.open.back();
    long depth = static_cast<long>(walk.open.size());
    if (!top.messageSeen) {
      top.messageSeen = true;
      if (!openMessages || walk.stopped || !canOpenMessage(top.part)) continue;
      if (top.messages >= kMostNestedMessages) {
        walk.tooDeep = true;
        continue;
      }
      // Every step that reads the part's body has been taken: the message
      // is moved out of it, not copied.
      MimePart* message = takeMessage(top.part);
      if (!message) {
        walk.end = WalkEnd::noMemory;
        walk.stopped = true;
        continue;
      }
      walk.number.resize(top.numberCount);
      // The outermost part holds a message only when it has no children:
      // a mail server numbers such a message's body 1.
      if (top.numberCount == 0) walk.number.push_back(1);
      if (!message->firstChild) walk.number.push_back(1);
      long messages = top.messages + 1;
      walk.open.push_back(WalkOpen{message, nullptr, message, walk.number.size(), 0, messages, false, true});
      take(PartStep{message, depth, true, walk.number.data(), walk.number.size()});
      continue;
    }
    if (MimePart* child = top.lastChild ? top.lastChild->next : top.part->firstChild) {
      // A part is begun once it has been read, or once its first part has
      // begun (its headers are over): what a begin step reads is there.
      // (Whether it has been read whole is looked up through its parents
      // only when it has no parts: a deep tree is not climbed at every
      // level on the way down.)
      bool childEnded = !growing || top.messages > 0 || child->next || top.part->closed;
      if (!childEnded && !child->firstChild && !(childEnded = ended(walk, at, growing))) return;
      // A multipart's own body, the text in front of its first part, is
      // read by no step once that part begins.
      if (release && !top.lastChild && !top.owned && top.messages == 0) top.part->body.clear();
      top.lastChild = child;
      walk.number.resize(top.numberCount);
      walk.number.push_back(++top.children);
      long messages = top.messages;
      walk.open.push_back(WalkOpen{child, nullptr, nullptr, walk.number.size(), 0, messages, false, childEnded});
      take(PartStep{child, depth, false, walk.number.data(), walk.number.size()});
      continue;
    }
    if (!ended(walk, at, growing)) return;
    MimePart* part = top.part;
    MimePart* owned = top.owned;
    bool inMessage = top.messages > 0;
    walk.open.pop_back();
    delete owned;
    if (release && !owned && !inMessage) letGo(part);
    take(PartStep{nullptr, depth - 1, false, walk.number.data(), 0});
  }
  walk.over = true;
}

}  // namespace

WalkEnd walkParts(MimePart& root, const std::function<bool(const PartStep&)>& visit, bool* tooDeep) {
  PartWalk walk;
  walkOn(walk, root, visit, true, false, false);
  if (walk.tooDeep) *tooDeep = true;
  return walk.end;
}

void walkTree(const MimePart& root, const std::function<bool(const PartStep&)>& visit) {
  PartWalk walk;
  walkOn(walk, const_cast<MimePart&>(root), visit, false, false, false);
}

void walkAsParsed(PartWalk& walk, MimePart& root, const std::function<bool(const PartStep&)>& visit, bool growing) {
  walkOn(walk, root, visit, true, growing, true);
}

int walkStatus(WalkEnd end, bool tooDeep) {
  if (tooDeep) {
    complain("messages inside more than %ld messages are shown unopened", kMostNestedMessages);
  }
  if (end == WalkEnd::noMemory) {
    complain("not enough memory to open a message inside the message");
    return 1;
  }
  return 0;
}

std::string sectionNumber(const PartStep& step) {
  if (step.count == 0) return "0";
  std::string text;
  for (std::size_t i = 0; i < step.count; ++i) text += (i ? "." : "") + std::to_string(step.numbers[i]);
  return text;
}
