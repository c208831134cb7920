#include "string_list.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "alloc.h"
#include "heap_copy.h"

namespace {

// A node already holding its copy, so that a list is only touched once
// the allocation has succeeded.  Node and text share one block: one
// allocation per stored line instead of two, which is most of what storing
// a message costs.
StringListNode* newNode(const char* bytes, std::size_t n, const char* tail = "", std::size_t tailLength = 0) {
  void* block = supportTakeBlock(sizeof(StringListNode) + n + tailLength + 1);
  if (!block) return nullptr;
  StringListNode* node = new (block) StringListNode;
  char* copy = reinterpret_cast<char*>(node + 1);
  std::memcpy(copy, bytes, n);
  std::memcpy(copy + n, tail, tailLength);
  copy[n + tailLength] = '\0';
  node->text = copy;
  node->textInline = true;
  node->length = static_cast<uint32_t>(n + tailLength);
  return node;
}

// linkLast: node becomes the list's last.
void linkLast(StringList& list, StringListNode* node) {
  node->prev = list.tail;
  if (list.tail) list.tail->next = node;
  list.tail = node;
  if (!list.head) list.head = node;
}

}  // namespace

void* StringListNode::operator new(std::size_t size) noexcept { return supportTakeBlock(size); }

void StringListNode::operator delete(void* block) noexcept { supportGiveBlock(block); }

StringListNode::~StringListNode() {
  if (!textInline) std::free(text);
}

bool StringListNode::setText(const char* newText) {
  std::size_t n = std::strlen(newText);
  char* copy = copyBytes(newText, n);
  if (!copy) return false;
  if (!textInline) std::free(text);
  // A replaced inline text keeps its room in the node's block until the
  // node goes; setText is rare next to append.
  text = copy;
  textInline = false;
  length = static_cast<uint32_t>(n);
  return true;
}

void StringList::clear() {
  StringListNode* node = head;
  while (node) {
    StringListNode* following = node->next;
    delete node;
    node = following;
  }
  head = nullptr;
  tail = nullptr;
}

StringListNode* StringList::appendBytes(const char* bytes, uint32_t n) {
  StringListNode* node = newNode(bytes, n);
  if (node) linkLast(*this, node);
  return node;
}

StringListNode* StringList::appendLine(const char* bytes, uint32_t n) {
  StringListNode* node = newNode(bytes, n, "\r\n", 2);
  if (node) linkLast(*this, node);
  return node;
}

StringListNode* StringList::append(const char* text) {
  return appendBytes(text, static_cast<uint32_t>(std::strlen(text)));
}

StringListNode* StringList::insertBefore(StringListNode* node, const char* text) {
  if (!node) return append(text);
  StringListNode* inserted = newNode(text, std::strlen(text));
  if (!inserted) return nullptr;
  StringListNode* before = node->prev;
  inserted->prev = before;
  if (before) {
    before->next = inserted;
  } else {
    head = inserted;
  }
  node->prev = inserted;
  inserted->next = node;
  return inserted;
}

void StringList::unlink(StringListNode* node) {
  if (!node) return;
  StringListNode* before = node->prev;
  StringListNode* after = node->next;
  if (before) before->next = after;
  if (after) after->prev = before;
  node->prev = nullptr;
  node->next = nullptr;
  if (head == node) head = after;
  if (tail == node) tail = before;
}
