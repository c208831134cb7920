// Writing a part tree back to one message text.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "alloc.h"
#include "heap_resize.h"
#include "mime_part.h"
#include "mime_write.h"
#include "pool_pages.h"

namespace {

// Two sinks for one walk of the tree: the first pass only counts, so that
// the second writes into a block of exactly the text's size.  Every byte is
// copied once, straight into its place, however deep the tree; no block is
// grown, copied or left half used.
struct Counter {
  size_t used = 0;
  bool overflow = false;
  void put(const char*, size_t n) {
    if (n > SIZE_MAX - 2 - used)
      overflow = true;
    else
      used += n;
  }
};

struct Writer {
  char* block;
  size_t used = 0;
  void put(const char* bytes, size_t n) {
    if (n == 0) return;
    memcpy(block + used, bytes, n);
    used += n;
  }
};

// A third sink for the same walk: gathers the pieces in a buffer and hands
// it on whenever the next piece would not fit; a piece as large as the
// buffer goes on alone rather than being copied.
struct Streamer {
  static const size_t kBuffer = 65536;
  char* buffer;
  MimeTextSink sink;
  void* context;
  size_t used = 0;
  bool refused = false;
  void flush() {
    if (used != 0 && !refused && !sink(context, buffer, used)) refused = true;
    used = 0;
  }
  void put(const char* bytes, size_t n) {
    if (n == 0 || refused) return;
    if (n > kBuffer - used) {
      flush();
      if (n >= kBuffer) {
        if (!refused && !sink(context, bytes, n)) refused = true;
        return;
      }
    }
    memcpy(buffer + used, bytes, n);
    used += n;
  }
};

// putLines: appends every stored line of list in order.  A node of length 0
// adds nothing; it is stepped over rather than taken for the end of the
// list, so that the lines behind it are not lost.
template <class Sink>
void putLines(Sink& out, const StringList& list) {
  for (const StringListNode* node = list.head; node != nullptr; node = node->next) {
    if (node->length != 0 && node->text != nullptr) out.put(node->text, node->length);
  }
}

// putDelimiter: "--" boundary, then "--" too for the closing line, then the
// padding that stood behind it (or none), then CR LF.  A part that has
// children but no boundary (only a tree built by hand can be like that) is
// given the empty boundary.
template <class Sink>
void putDelimiter(Sink& out, const MimePart* parent, bool closing, const char* padding) {
  const char* boundary = parent->boundary != nullptr ? parent->boundary : "";
  out.put("--", 2);
  out.put(boundary, strlen(boundary));
  if (closing) out.put("--", 2);
  if (padding != nullptr) out.put(padding, strlen(padding));
  out.put("\r\n", 2);
}

// putOpening, putClosing: the line that opens child, the one that closes
// parent's children.
template <class Sink>
void putOpening(Sink& out, const MimePart* parent, const MimePart* child) {
  putDelimiter(out, parent, false, child->openingPadding);
}

template <class Sink>
void putClosing(Sink& out, const MimePart* parent) {
  putDelimiter(out, parent, true, parent->closingPadding);
  putLines(out, parent->trailer);
}

// putPart: a part's own leading lines, those that come before its children.
// A part without children whose closing line the text held has it written
// back too, with what followed it: nothing the parser read is lost.
template <class Sink>
void putPart(Sink& out, const MimePart* part) {
  putLines(out, part->headers);
  putLines(out, part->body);
  if (part->firstChild == nullptr && part->closed) putClosing(out, part);
}

// Ancestors: the parts whose children are being written, innermost last.
// Kept on the heap so that the nesting depth costs no machine stack.
struct Ancestors {
  const MimePart** parts = nullptr;
  size_t count = 0;
  size_t capacity = 0;
};

bool push(Ancestors& stack, const MimePart* part) {
  if (stack.count == stack.capacity) {
    size_t grown = grownCount(stack.capacity, sizeof *stack.parts);
    if (grown == 0) return false;
    const MimePart** bigger = static_cast<const MimePart**>(supportResize(stack.parts, grown * sizeof *stack.parts));
    if (bigger == nullptr) return false;
    stack.parts = bigger;
    stack.capacity = grown;
  }
  stack.parts[stack.count++] = part;
  return true;
}

// writeTree: the text of root and everything below it, into out.  The
// walk is iterative, so that neither nesting depth nor sibling count is
// bounded by the machine stack.  False when the stack of open parts cannot
// grow.
template <class Sink>
bool writeTree(const MimePart* root, Sink& out, Ancestors& open) {
  open.count = 0;
  const MimePart* part = root;
  putPart(out, part);
  for (;;) {
    if (part->firstChild != nullptr) {
      if (!push(open, part)) return false;
      putOpening(out, part, part->firstChild);
      part = part->firstChild;
      putPart(out, part);
      continue;
    }
    // part and everything below it are written: go on with the next sibling,
    // closing every ancestor that has none.  The starting part's own
    // siblings are not part of its text, so the climb stops at it.
    while (open.count > 0) {
      const MimePart* parent = open.parts[open.count - 1];
      if (part->next != nullptr) {
        putOpening(out, parent, part->next);
        part = part->next;
        putPart(out, part);
        break;
      }
      putClosing(out, parent);
      --open.count;
      part = parent;
    }
    if (open.count == 0) return true;  // back at the starting part
  }
}

}  // namespace

// The text reads: header lines, body lines, then for each child a line
// "--" boundary CR LF (the child's padding before the CR LF) and the
// child's own text, then "--" boundary "--" CR LF (the part's closing
// padding before the CR LF) and the trailer lines.  A part without
// children writes its closing line and trailer only when the text held
// that line.  The result is a block of exactly the
// text's length + 2 bytes (the text, its terminator and a spare NUL) that
// the caller frees with free(); null, with everything freed, when memory
// runs out.
char* MimePart::serialize() const {
  Ancestors open;
  Counter size;
  if (!writeTree(this, size, open) || size.overflow) {
    free(open.parts);
    return nullptr;
  }
  Writer out{static_cast<char*>(supportAllocate(size.used + 2))};
  if (out.block == nullptr) {
    free(open.parts);
    return nullptr;
  }
  pagesPreferHuge(out.block, size.used + 2);
  writeTree(this, out, open);  // the stack already holds the deepest level
  free(open.parts);
  out.block[out.used] = '\0';
  out.block[out.used + 1] = '\0';
  return out.block;
}

bool writePartText(const MimePart* part, MimeTextSink sink, void* context) {
  Streamer out{static_cast<char*>(supportAllocate(Streamer::kBuffer)), sink, context};
  if (out.buffer == nullptr) return false;
  Ancestors open;
  bool walked = writeTree(part, out, open);
  if (walked) out.flush();
  free(open.parts);
  free(out.buffer);
  return walked && !out.refused;
}
