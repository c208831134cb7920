// Sequences of lookups and edits on parsed trees.  The input is message
// text, then a NUL and a script of operations; without a NUL the message's
// own bytes serve as the script, so that every message fixture drives a few
// operations too.  Each operation picks a part of the tree and checks the
// function's promises against a plain model:
//  - getHeader: the value of the first matching line, cut to the buffer,
//    terminated and NUL-padded, nothing written outside the buffer;
//  - setHeader: whatever the name and value, every reader of the header
//    block (whichever line ends it takes) finds the headers there were
//    with only the one asked for replaced, removed or added, and the block
//    ending where it did; a refused edit changes nothing, and an ordinary
//    name with a one-line or folded value is never refused; a done edit is
//    the one line replaced, removed or inserted, every other line as it
//    was, the list well linked;
//  - findByType: the first match in walk order (the part, its children,
//    then its later siblings);
//  - serialize: the tree as a plain recursive writer has it, in a block of
//    exactly its length + 2 bytes;
//  - openMessage: a tree only for a part that canOpenMessage takes, well
//    formed, whose text is the part's body line for line (closing lines
//    the body lacked aside), the part itself unchanged.
// Some operations run with the heap made to fail after a few requests:
// then setHeader answers false and leaves the headers as they were,
// findByType gives the match or null, serialize the text or null,
// openMessage the tree or null.
#include <sanitizer/allocator_interface.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_checks.h"
#include "header_reading.h"
#include "heap_failure.h"
#include "mime_message.h"
#include "mime_part.h"
#include "mime_tree_testing.h"

namespace mt = mimetesting;
namespace hr = headerreading;
using fuzzcheck::fail;
using fuzzcheck::GuardedBuffer;

namespace {

// Script: reads choices from the script bytes; zeros once they run out.
struct Script {
  const unsigned char* data;
  size_t size;
  size_t at = 0;
  unsigned next(unsigned range) { return at < size ? data[at++] % range : 0; }
  bool more() const { return at < size; }
  // text: up to `most` script bytes, never NUL.
  std::string text(unsigned most) {
    std::string out;
    for (unsigned n = next(most + 1); n > 0 && more(); --n) {
      char c = static_cast<char>(data[at++]);
      out += c == '\0' ? ' ' : c;
    }
    return out;
  }
};

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// modelValueStart: where the value of line begins when it is a header named
// name (the name in any ASCII case, a colon right behind it), else npos.
size_t modelValueStart(const std::string& line, const std::string& name) {
  if (line.size() <= name.size() || line[name.size()] != ':') return std::string::npos;
  for (size_t i = 0; i < name.size(); ++i) {
    if (lowerAscii(line[i]) != lowerAscii(name[i])) return std::string::npos;
  }
  return name.size() + 1;
}

size_t modelFind(const mt::Lines& lines, const std::string& name) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (modelValueStart(lines[i], name) != std::string::npos) return i;
  }
  return lines.size();
}

// The operands the script chooses from, beside bytes of its own.
const char* const kNames[] = {
    "Content-Type", "content-type", "Subject", "X-Note", "From", "To", "", "Subj", "Bcc: evil@example.test\r\nSubject",
    "Sub ject",     "X:",           "X\x7F",   "X\n"};
const char* const kValues[] = {"",
                               "x",
                               "text/plain",
                               "a\r\n",
                               "folded\r\n\tline",
                               "\r\n",
                               "b\n",
                               "v\r",
                               "  spaced",
                               "hi\r\nBcc: evil@example.test",
                               "a\r\n\r\nbody",
                               "a\rB: c",
                               "a\nB: c",
                               "f\n g\r\th\r\n",
                               "a\r\n\r\n",
                               "a\n\r"};
const char* const kTypes[] = {"text", "TEXT", "multipart", "plain", "mixed", "", "application"};

std::string pickName(Script& s, const MimePart& part) {
  switch (s.next(3)) {
    case 0:
      return kNames[s.next(sizeof kNames / sizeof kNames[0])];
    case 1: {
      // A name this part really has: the text of one of its lines up to the colon.
      mt::Lines lines = mt::linesOf(part.headers);
      if (lines.empty()) return "Subject";
      const std::string& line = lines[s.next(static_cast<unsigned>(lines.size()))];
      return line.substr(0, line.find(':'));
    }
    default:
      return s.text(12);
  }
}

std::string pickValue(Script& s) {
  return s.next(2) ? kValues[s.next(sizeof kValues / sizeof kValues[0])] : s.text(40);
}

// pickType: null (matches anything), a listed type, or one a part has.
const char* pickType(Script& s, const std::vector<PartView>& parts, bool sub) {
  switch (s.next(3)) {
    case 0:
      return nullptr;
    case 1:
      return kTypes[s.next(sizeof kTypes / sizeof kTypes[0])];
    default: {
      const MimePart* p = parts[s.next(static_cast<unsigned>(parts.size()))].part;
      return sub ? p->subType : p->type;
    }
  }
}

struct Context {
  const std::string& message;
  std::string log;  // the operations so far, for the report
};

void checkGetHeader(Context& c, const MimePart& part, const std::string& name, size_t size) {
  mt::Lines before = mt::linesOf(part.headers);
  GuardedBuffer value(size, 0x5A);
  part.getHeader(name.c_str(), value.data(), static_cast<int>(size));
  std::string problem = fuzzcheck::terminatedAndPadded(value.data(), size);
  if (!problem.empty()) fail("getHeader: " + problem, c.message, c.log, "");
  if (!value.intact()) fail("getHeader wrote beyond the buffer", c.message, c.log, "");
  std::string expected;
  size_t match = modelFind(before, name);
  if (match < before.size()) {
    const std::string& line = before[match];
    size_t at = modelValueStart(line, name);
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r' || line[at] == '\n')) ++at;
    expected = line.substr(at, size - 1);
  }
  if (expected != value.data())
    fail("getHeader gives another value", c.message, c.log + " -> " + value.data(), expected);
  if (mt::linesOf(part.headers) != before) fail("getHeader changed the headers", c.message, c.log, "");
}

// plainName: letters, digits and hyphens only, as ordinary header names
// are: setHeader must never refuse one.
bool plainName(const std::string& name) {
  if (name.empty()) return false;
  for (char ch : name) {
    bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    if (!letter && !(ch >= '0' && ch <= '9') && ch != '-') return false;
  }
  return true;
}

void checkSetHeader(Context& c, MimePart& part, const std::string& name, const std::string& value, long failAfter) {
  mt::Lines before = mt::linesOf(part.headers);
  std::string beforeText = hr::joined(part.headers);
  size_t match = modelFind(before, name);
  bool removal = match < before.size() && value.empty();
  std::string line = hr::lineAskedFor(name, value);
  mt::Lines expected = before;
  if (removal) {
    expected.erase(expected.begin() + static_cast<long>(match));
  } else if (match < before.size()) {
    expected[match] = line;
  } else if (!before.empty() && before.back()[0] != ' ' && before.back()[0] != '\t') {
    expected.insert(expected.end() - 1, line);
  } else {
    expected.push_back(line);
  }

  long refused = 0;
  bool done;
  if (failAfter >= 0) {
    HeapFailure failure(failAfter);
    done = part.setHeader(name.c_str(), value.c_str());
    refused = failure.refused();
  } else {
    done = part.setHeader(name.c_str(), value.c_str());
  }
  std::string links = mt::listProblems(part.headers);
  if (!links.empty()) fail("setHeader broke the list: " + links, c.message, c.log, "");
  mt::Lines after = mt::linesOf(part.headers);
  if (!done) {
    if (after != before)
      fail("a refused setHeader changed the headers", c.message, c.log + "\n" + printable(after), printable(before));
    if (refused == 0 && plainName(name) && hr::readsAsOneHeader(line, name)) {
      fail("setHeader refused an ordinary edit", c.message, c.log, "done");
    }
    return;
  }
  // The property every done edit keeps, read as a mail reader reads it.
  std::string problem = hr::editProblem(beforeText, hr::joined(part.headers), name, removal ? "" : line);
  if (!problem.empty()) fail("setHeader changed more than the header asked for: " + problem, c.message, c.log, "");
  if (after != expected) {
    fail("setHeader gives other headers", c.message, c.log + "\n" + printable(after), printable(expected));
  }
}

// modelFindByType: the walk findByType promises, on a stack of the model's own.
MimePart* modelFindByType(MimePart* start, const char* type, const char* subType) {
  auto same = [](const char* a, const char* b) {
    for (; *a != '\0' && lowerAscii(*a) == lowerAscii(*b); ++a, ++b) {
    }
    return lowerAscii(*a) == lowerAscii(*b);
  };
  std::vector<MimePart*> todo{start};
  while (!todo.empty()) {
    MimePart* p = todo.back();
    todo.pop_back();
    if ((type == nullptr || same(p->type, type)) && (subType == nullptr || same(p->subType, subType))) return p;
    if (p->next != nullptr) todo.push_back(p->next);
    if (p->firstChild != nullptr) todo.push_back(p->firstChild);
  }
  return nullptr;
}

void checkFindByType(Context& c, MimePart& part, const char* type, const char* subType, long failAfter) {
  MimePart* expected = modelFindByType(&part, type, subType);
  MimePart* found;
  long refused = 0;
  if (failAfter >= 0) {
    HeapFailure failure(failAfter);
    found = part.findByType(type, subType);
    refused = failure.refused();
  } else {
    found = part.findByType(type, subType);
  }
  if (found != expected && !(found == nullptr && refused > 0)) {
    fail("findByType finds another part", c.message, c.log + (found ? " -> a part" : " -> null"),
         expected ? "the first match in walk order" : "null");
  }
}

void checkSerialize(Context& c, const MimePart& part, long failAfter) {
  char* block;
  long refused = 0;
  if (failAfter >= 0) {
    HeapFailure failure(failAfter);
    block = part.serialize();
    refused = failure.refused();
  } else {
    block = part.serialize();
  }
  if (block == nullptr) {
    if (refused == 0) fail("serialize gave null with memory to spare", c.message, c.log, "");
    return;
  }
  size_t length = std::strlen(block);
  size_t blockSize = __sanitizer_get_allocated_size(block);
  if (blockSize != length + 2) {
    fail("serialize's block is not its length + 2", c.message, c.log + " -> " + std::to_string(blockSize),
         std::to_string(length + 2));
  }
  std::string text = mt::takeText(block);
  std::string reference = mt::referenceText(part);
  if (text != reference) fail("serialize differs from the recursive writer", c.message, c.log + "\n" + text, reference);
}

// withoutClosingLines: the lines of text (each ending in LF) other than
// those that read as a closing delimiter line, "--" ... "--" and blanks.
std::vector<std::string> withoutClosingLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    end = end == std::string::npos ? text.size() : end + 1;
    std::string line = text.substr(at, end - at);
    at = end;
    size_t last = line.find_last_not_of(" \t\r\n");
    bool closing = line.size() >= 4 && line.compare(0, 2, "--") == 0 && last != std::string::npos && last >= 3 &&
                   line[last] == '-' && line[last - 1] == '-';
    if (!closing) lines.push_back(line);
  }
  return lines;
}

void checkOpenMessage(Context& c, const MimePart& part, long failAfter) {
  std::string before = mt::describeTree(part);
  MimePart* message;
  long refused = 0;
  if (failAfter >= 0) {
    HeapFailure failure(failAfter);
    message = openMessage(&part);
    refused = failure.refused();
  } else {
    message = openMessage(&part);
  }
  if (mt::describeTree(part) != before) fail("openMessage changed the part", c.message, c.log, "");
  if (message == nullptr) {
    if (canOpenMessage(&part) && refused == 0) fail("openMessage gave null with memory to spare", c.message, c.log, "");
    return;
  }
  if (!canOpenMessage(&part)) fail("openMessage opened a part canOpenMessage refuses", c.message, c.log, "");
  std::string problem = checkTree(*message);
  if (!problem.empty()) fail("openMessage built a tree that is not well formed: " + problem, c.message, c.log, "");
  std::string text = mt::takeText(message->serialize());
  delete message;
  std::string body;
  for (const std::string& line : mt::linesOf(part.body)) body += line;
  if (withoutClosingLines(text) != withoutClosingLines(body)) {
    fail("the opened message is not the body it came from", c.message, c.log + "\n" + text, body);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Long inputs only slow the run; deep trees stay within the recursive
  // writer's reach.
  if (size > 16384) return 0;
  const char* bytes = reinterpret_cast<const char*>(data);
  const size_t messageLength = strnlen(bytes, size);
  const std::string message(bytes, messageLength);
  Script script =
      messageLength < size ? Script{data + messageLength + 1, size - messageLength - 1} : Script{data, size};

  MimePart root;
  const char* cursor = message.c_str();
  root.parse(&cursor, nullptr);
  Context c{message, ""};
  for (int step = 0; step < 24 && (step == 0 || script.more()); ++step) {
    std::vector<PartView> parts = viewOf(root);
    MimePart& part = *const_cast<MimePart*>(parts[script.next(static_cast<unsigned>(parts.size()))].part);
    long failAfter = script.next(4) == 0 ? static_cast<long>(script.next(4)) : -1;
    std::string armed = failAfter >= 0 ? " (heap fails after " + std::to_string(failAfter) + ")" : "";
    switch (script.next(5)) {
      case 0: {
        std::string name = pickName(script, part);
        size_t valueSize = 1 + script.next(48);
        c.log += "getHeader " + printable(name) + " size " + std::to_string(valueSize) + "\n";
        checkGetHeader(c, part, name, valueSize);
        break;
      }
      case 1: {
        std::string name = pickName(script, part);
        std::string value = pickValue(script);
        c.log += "setHeader " + printable(name) + " " + printable(value) + armed + "\n";
        checkSetHeader(c, part, name, value, failAfter);
        break;
      }
      case 2: {
        const char* type = pickType(script, parts, false);
        const char* subType = pickType(script, parts, true);
        c.log += std::string("findByType ") + (type ? printable(type) : "null") + " " +
                 (subType ? printable(subType) : "null") + armed + "\n";
        checkFindByType(c, part, type, subType, failAfter);
        break;
      }
      case 3:
        c.log += "openMessage" + armed + "\n";
        checkOpenMessage(c, part, failAfter);
        break;
      default:
        c.log += "serialize" + armed + "\n";
        checkSerialize(c, part, failAfter);
        break;
    }
  }
  return 0;
}
