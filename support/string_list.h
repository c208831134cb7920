#pragma once
#include <cstddef>
#include <cstdint>

// One owned line of a StringList.  The node owns text (a heap copy, freed
// with free()); length is text's byte count, set together with text.  A
// node made by a list carries its first text in the same block as itself
// (textInline), so that storing a line costs one allocation.
struct StringListNode {
  char* text = nullptr;
  StringListNode* next = nullptr;
  StringListNode* prev = nullptr;
  uint32_t length = 0;
  bool textInline = false;

  StringListNode() = default;
  ~StringListNode();
  StringListNode(const StringListNode&) = delete;
  StringListNode& operator=(const StringListNode&) = delete;

  // Nodes come from the library's allocator whoever creates them, so that
  // `delete` on an unlinked node and StringList::clear release them the same
  // way; `new StringListNode` gives null, not an exception, when memory runs
  // out.
  static void* operator new(std::size_t size) noexcept;
  static void operator delete(void* block) noexcept;
  // Placement, for the lists' nodes that share a block with their text.
  static void* operator new(std::size_t, void* where) noexcept { return where; }
  static void operator delete(void*, void*) noexcept {}

  // setText: stores a fresh copy of newText (not null).  The copy is made
  // before the old text is freed, so newText may point into the node's own
  // text.  Returns false, keeping the old text, when memory runs out.
  bool setText(const char* newText);
  char* getText() const { return text; }
  uint32_t getLength() const { return length; }
  // Links are read here and changed only by the list that owns the node:
  // a caller that relinked a node could leave its list's head and tail
  // pointing past it.
  StringListNode* getNext() const { return next; }
  StringListNode* getPrev() const { return prev; }
};

// A doubly linked list that owns its nodes and their texts.
struct StringList {
  StringListNode* head = nullptr;
  StringListNode* tail = nullptr;

  StringList() = default;
  ~StringList() { clear(); }
  StringList(const StringList&) = delete;
  StringList& operator=(const StringList&) = delete;

  // clear: destroys every node and its text; the list is empty afterwards.
  void clear();
  // append: a new last node holding a copy of text (not null); null (list
  // unchanged) when memory runs out.
  StringListNode* append(const char* text);
  // appendBytes: as append, for the n bytes at bytes, which need not be
  // terminated but must hold no NUL (length must stay the text's length).
  StringListNode* appendBytes(const char* bytes, uint32_t n);
  // appendLine: as appendBytes, for the n bytes at bytes followed by CR LF
  // (n + 2 must fit the 32-bit length): a line of a message as it is stored.
  StringListNode* appendLine(const char* bytes, uint32_t n);
  // insertBefore: a new node holding a copy of text directly before node (a
  // node of this list); tail never changes.  A null node appends, as
  // inserting before the end.  Null (list unchanged) when memory runs out.
  StringListNode* insertBefore(StringListNode* node, const char* text);
  // unlink: takes node (a node of this list, or null for nothing) out of the
  // list without destroying it; the caller owns it, text included, from then
  // on and releases it with `delete`.
  void unlink(StringListNode* node);
  StringListNode* getHead() const { return head; }
  StringListNode* getTail() const { return tail; }
};
