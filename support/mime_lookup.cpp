// Finding a part by its media type.
#include <cstdlib>

#include "alloc.h"
#include "heap_resize.h"
#include "mime_part.h"
#include "text.h"

namespace {

// matches: a null wanted field matches anything.
bool matches(const MimePart* part, const char* wantedType, const char* wantedSubType) {
  return (wantedType == nullptr || sameNoCase(part->type, wantedType)) &&
         (wantedSubType == nullptr || sameNoCase(part->subType, wantedSubType));
}

}  // namespace

// The order is depth first, parent before children, and a search never leaves
// the chain it started on: the part, its first child's subtree, the rest of
// that child's siblings, then this part's own later siblings.  Walking that
// order by recursion costs one frame per sibling and per level, which a long
// chain of siblings or a deep nesting turns into a stack overflow; so the
// walk keeps the later siblings still to visit on a heap stack of its own.
// Only siblings are pushed, so the stack never grows beyond the nesting depth.
// Returns null when nothing matches, and also when the heap stack cannot
// grow: the call has no other way to report exhausted memory.
MimePart* MimePart::findByType(const char* wantedType, const char* wantedSubType) {
  // Small trees never touch the heap.
  MimePart* inlinePending[64];
  MimePart** pending = inlinePending;
  size_t capacity = sizeof inlinePending / sizeof inlinePending[0];
  size_t count = 0;
  MimePart* found = nullptr;

  MimePart* part = this;
  for (;;) {
    if (matches(part, wantedType, wantedSubType)) {
      found = part;
      break;
    }
    if (part->next != nullptr) {
      if (count == capacity) {
        size_t grown = capacity * 2;
        MimePart** bigger =
            static_cast<MimePart**>(pending == inlinePending ? supportAllocate(grown * sizeof *bigger)
                                                             : supportResize(pending, grown * sizeof *bigger));
        if (bigger == nullptr) break;
        if (pending == inlinePending) {
          for (size_t i = 0; i < count; ++i) bigger[i] = inlinePending[i];
        }
        pending = bigger;
        capacity = grown;
      }
      pending[count++] = part->next;
    }
    if (part->firstChild != nullptr) {
      part = part->firstChild;
    } else if (count > 0) {
      part = pending[--count];
    } else {
      break;
    }
  }
  if (pending != inlinePending) free(pending);
  return found;
}
