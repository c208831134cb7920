/*
 * Checks what a parsed message claims against how its tree was built, and writes the differences
 * to standard error. One walk over the tree puts each oddity under a counter local to the call;
 * the counters cap the lines printed during the walk, and what went beyond the cap is summed up
 * after it. The root's first header line and the text behind the tree are checked outside the
 * walk.
 */
#include "input_notes.h"

#include <cstdio>
#include <cstring>

#include "output.h"
#include "text.h"
#include "tree_walk.h"

namespace {

constexpr long kShownPerKind = 10;

bool isMultipart(const MimePart& part) { return sameNoCase(part.type, "multipart"); }

// One kind of note: its text behind the part's name, and how many parts
// it fitted.
struct Kind {
  const char* what;
  long count = 0;
};

void note(const char* path, Kind& kind, long line, const MimePart& part, const std::string& detail) {
  // Counts before it tests, so parts beyond the limit print nothing but still count: 13 such parts
  // give ten lines here and "3 more" from countRest.
  if (++kind.count > kShownPerKind) return;
  std::fprintf(stderr, "mimetree: %s: part %ld of the tree (%s/%s): %s%s\n", path, line, readable(part.type).c_str(),
               readable(part.subType).c_str(), kind.what, detail.c_str());
}

void countRest(const char* path, const Kind& kind) {
  if (kind.count > kShownPerKind) {
    std::fprintf(stderr, "mimetree: %s: %ld more parts like that: %s\n", path, kind.count - kShownPerKind, kind.what);
  }
}

// blankOnly: the text holds nothing but line ends, spaces and TABs.
bool blankOnly(const std::string& text) { return text.find_first_not_of("\r\n \t") == std::string::npos; }

}  // namespace

void printInputNotes(const char* path, const MimePart& root, const std::string& rest, std::size_t restAt) {
  const StringListNode* first = root.headers.head;
  if (first && std::strncmp(first->text, "From ", 5) == 0) {
    std::fprintf(stderr,
                 "mimetree: %s: the first line begins with \"From \", as a mailbox's separator does; "
                 "it was read as a header line\n",
                 path);
  }
  Kind noBoundary{"a multipart type without a boundary; read as one part"};
  Kind notMultipart{"a boundary on a part that is not multipart; split at its delimiters all the same"};
  Kind neverClosed{"the closing line of its boundary never came"};
  long line = 0;
  walkTree(root, [&](const PartStep& step) {
    if (!step.part) return true;
    // Steps without a part are skipped before this, as counting them would shift the number of the
    // parts that follow.
    ++line;
    const MimePart& part = *step.part;
    bool multipart = isMultipart(part);
    if (multipart && !part.boundary) note(path, noBoundary, line, part, "");
    if (!multipart && part.boundary) note(path, notMultipart, line, part, "");
    // A part can fit two kinds: a text/plain part with an unclosed boundary is noted under
    // notMultipart and again here.
    if (part.boundary && !part.closed)
      note(path, neverClosed, line, part, " (\"--" + readable(part.boundary) + "--\")");
    return true;
  });
  countRest(path, noBoundary);
  countRest(path, notMultipart);
  countRest(path, neverClosed);
  // Once the text holds anything but blanks, its size counts the blanks too: "\n\nabc" is told as
  // 5 bytes.
  if (!blankOnly(rest)) {
    bool one = rest.size() == 1;
    std::fprintf(stderr,
                 "mimetree: %s: the %zu %s behind the outermost closing line (from byte %zu) %s not part of the tree\n",
                 path, rest.size(), one ? "byte" : "bytes", restAt, one ? "is" : "are");
  }
}
