#include "tree_walk.h"

#include <cstdio>
#include <string>
#include <vector>

#include "complaint.h"
#include "mime_message.h"

namespace {

// One part whose steps are not over yet.
struct Open {
  MimePart* part;
  MimePart* nextChild;
  MimePart* owned;          // the opened message this is the outermost part of, or null
  std::size_t numberCount;  // its own number's length; its children's extend it
  long children;            // how many of its children have begun
  long messages;            // how many opened messages it stands in
  bool messageSeen;         // its message, if any, has been walked or refused
};

}  // namespace

namespace {

// walk: walkParts, or with openMessages false walkTree (which writes
// nothing, so root may be a const tree's).
WalkEnd walk(MimePart& root, const std::function<bool(const PartStep&)>& visit, bool* tooDeep, bool openMessages) {
  std::vector<Open> open;
  std::vector<long> number;
  WalkEnd end = WalkEnd::done;
  if (!visit(PartStep{&root, 0, false, number.data(), 0})) return WalkEnd::stopped;
  open.push_back(Open{&root, root.firstChild, nullptr, 0, 0, 0, false});
  while (!open.empty()) {
    Open& top = open.back();
    long depth = static_cast<long>(open.size());
    if (!top.messageSeen) {
      top.messageSeen = true;
      if (!openMessages || !canOpenMessage(top.part)) continue;
      if (top.messages >= kMostNestedMessages) {
        *tooDeep = true;
        continue;
      }
      // Every step that reads the part's body has been taken: the message
      // is moved out of it, not copied.
      MimePart* message = takeMessage(top.part);
      if (!message) {
        end = WalkEnd::noMemory;
        break;
      }
      number.resize(top.numberCount);
      // The outermost part holds a message only when it has no children:
      // a mail server numbers such a message's body 1.
      if (top.numberCount == 0) number.push_back(1);
      if (!message->firstChild) number.push_back(1);
      long messages = top.messages + 1;
      open.push_back(Open{message, message->firstChild, message, number.size(), 0, messages, false});
      if (!visit(PartStep{message, depth, true, number.data(), number.size()})) {
        end = WalkEnd::stopped;
        break;
      }
      continue;
    }
    if (MimePart* child = top.nextChild) {
      top.nextChild = child->next;
      number.resize(top.numberCount);
      number.push_back(++top.children);
      long messages = top.messages;
      open.push_back(Open{child, child->firstChild, nullptr, number.size(), 0, messages, false});
      if (!visit(PartStep{child, depth, false, number.data(), number.size()})) {
        end = WalkEnd::stopped;
        break;
      }
      continue;
    }
    MimePart* owned = top.owned;
    open.pop_back();
    delete owned;
    if (!visit(PartStep{nullptr, depth - 1, false, number.data(), 0})) {
      end = WalkEnd::stopped;
      break;
    }
  }
  for (const Open& o : open) delete o.owned;
  return end;
}

}  // namespace

WalkEnd walkParts(MimePart& root, const std::function<bool(const PartStep&)>& visit, bool* tooDeep) {
  return walk(root, visit, tooDeep, true);
}

void walkTree(const MimePart& root, const std::function<bool(const PartStep&)>& visit) {
  walk(const_cast<MimePart&>(root), visit, nullptr, false);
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
