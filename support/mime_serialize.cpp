// Writing a part tree back to one message text.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "alloc.h"
#include "heap_resize.h"
#include "mime_part.h"

namespace {

// The first block is as large as most messages need; it shrinks at the end.
const size_t kFirstCapacity = 65536;

// Output: one growing heap block for the whole tree.  Children are written
// straight into it, never into blocks of their own that an ancestor would
// copy again, and it doubles when full, so every byte is copied a bounded
// number of times however deep the tree and however long the text.
struct Output {
  char* block = nullptr;
  size_t used = 0;
  size_t capacity = 0;
  bool failed = false;
};

// reserve: makes room for n more bytes plus the terminator and the spare
// byte that the final block carries.  On failure the old block stays valid
// (the caller frees it) and failed is set.
bool reserve(Output& out, size_t n) {
  if (out.failed) return false;
  if (n > SIZE_MAX - 2 - out.used) {
    out.failed = true;
    return false;
  }
  size_t needed = out.used + n + 2;
  if (needed <= out.capacity) return true;
  size_t grown = out.capacity;
  while (grown < needed) {
    if (grown > SIZE_MAX / 2) {
      grown = needed;
      break;
    }
    grown *= 2;
  }
  char* bigger = static_cast<char*>(supportResize(out.block, grown));
  if (bigger == nullptr) {
    out.failed = true;
    return false;
  }
  out.block = bigger;
  out.capacity = grown;
  return true;
}

// put: appends n bytes from bytes (not null when n > 0).
void put(Output& out, const char* bytes, size_t n) {
  if (n == 0 || !reserve(out, n)) return;
  memcpy(out.block + out.used, bytes, n);
  out.used += n;
}

// putLines: appends every stored line of list in order.  A node of length 0
// adds nothing; it is stepped over rather than taken for the end of the
// list, so that the lines behind it are not lost.
void putLines(Output& out, const StringList& list) {
  for (const StringListNode* node = list.head; node != nullptr; node = node->next) {
    if (node->length != 0 && node->text != nullptr) put(out, node->text, node->length);
  }
}

// putDelimiter: "--" boundary, then "--" too for the closing line, then
// CR LF.  A part that has children but no boundary (only a tree built by
// hand can be like that) is given the empty boundary.
void putDelimiter(Output& out, const MimePart* parent, bool closing) {
  const char* boundary = parent->boundary != nullptr ? parent->boundary : "";
  put(out, "--", 2);
  put(out, boundary, strlen(boundary));
  if (closing) put(out, "--", 2);
  put(out, "\r\n", 2);
}

// putPart: a part's own leading lines, those that come before its children.
void putPart(Output& out, const MimePart* part) {
  putLines(out, part->headers);
  putLines(out, part->body);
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
    size_t grown = stack.capacity == 0 ? 64 : stack.capacity * 2;
    if (grown > SIZE_MAX / sizeof *stack.parts) return false;
    const MimePart** bigger =
        static_cast<const MimePart**>(supportResize(stack.parts, grown * sizeof *stack.parts));
    if (bigger == nullptr) return false;
    stack.parts = bigger;
    stack.capacity = grown;
  }
  stack.parts[stack.count++] = part;
  return true;
}

}  // namespace

// The text reads: header lines, body lines, then for each child a line
// "--" boundary CR LF and the child's own text, then "--" boundary "--"
// CR LF and the trailer lines.  A part without children writes neither
// delimiter lines nor its trailer.  The walk is iterative, so that neither
// nesting depth nor sibling count is bounded by the machine stack.  The
// result is a block of exactly the text's length + 2 bytes (the text, its
// terminator and a spare NUL) that the caller frees with free(); null, with
// everything freed, when memory runs out.
char* MimePart::serialize() const {
  Output out;
  out.block = static_cast<char*>(supportAllocate(kFirstCapacity));
  if (out.block == nullptr) return nullptr;
  out.capacity = kFirstCapacity;
  Ancestors open;

  const MimePart* part = this;
  putPart(out, part);
  while (!out.failed) {
    if (part->firstChild != nullptr) {
      if (!push(open, part)) {
        out.failed = true;
        break;
      }
      putDelimiter(out, part, false);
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
        putDelimiter(out, parent, false);
        part = part->next;
        putPart(out, part);
        break;
      }
      putDelimiter(out, parent, true);
      putLines(out, parent->trailer);
      --open.count;
      part = parent;
    }
    if (open.count == 0) break;  // back at the starting part: all written
  }
  free(open.parts);
  if (out.failed) {
    free(out.block);
    return nullptr;
  }

  out.block[out.used] = '\0';
  out.block[out.used + 1] = '\0';
  if (out.capacity == out.used + 2) return out.block;
  char* exact = static_cast<char*>(supportResize(out.block, out.used + 2));
  if (exact == nullptr) {
    free(out.block);
    return nullptr;
  }
  return exact;
}
