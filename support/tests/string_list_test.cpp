/*
 * Checks the doubly linked list of text lines and its nodes: adding, inserting, unlinking,
 * changing text, clearing, and what is left when an allocation is refused. The table tests build a
 * fresh list for each case with fill, apply one operation, and read the list back with contents,
 * which adds a marker line for a broken link or length so that the comparison with the expected
 * lines fails. Since fill relies on append, a fault in append shows up in the other list tests
 * too.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "heap_failure.h"
#include "printable.h"
#include "string_list.h"

namespace {

using Lines = std::vector<std::string>;

// The ASSERT macros need a void function, and a failure here leaves fill, not the test that called
// it.
void fill(StringList& list, const Lines& lines) {
  for (const std::string& line : lines) ASSERT_NE(list.append(line.c_str()), nullptr);
}

// Index 1 in a list of "a" and "b" takes one step and gives "b"; an index past the end gives null.
StringListNode* nodeAt(const StringList& list, std::size_t index) {
  StringListNode* node = list.head;
  while (index-- && node) node = node->next;
  return node;
}

// The list's lines, head to tail, after checking every link both ways and
// every length; a broken list shows as a text that no case expects.
Lines contents(const StringList& list) {
  Lines lines;
  // An empty list has both ends null and gives no lines; one null end alone is reported.
  if (!list.head || !list.tail) {
    if (list.head || list.tail) lines.push_back("<only one of head and tail set>");
    return lines;
  }
  if (list.head->prev) lines.push_back("<head has a prev>");
  const StringListNode* previous = nullptr;
  for (const StringListNode* node = list.head; node; node = node->next) {
    if (node->prev != previous) lines.push_back("<prev does not point back>");
    // strlen stops at the first zero byte, so a text with a zero byte inside would be reported
    // here as well.
    if (!node->text || std::strlen(node->text) != node->length) lines.push_back("<length differs from text>");
    lines.push_back(node->text ? node->text : "<null text>");
    previous = node;
  }
  // The walk stops at a null next, so reaching tail last also proves that nothing hangs behind it.
  if (previous != list.tail) lines.push_back("<tail is not the last node>");
  return lines;
}

TEST(StringListNode, StartsEmpty) {
  StringListNode node;
  EXPECT_EQ(node.getText(), nullptr);
  EXPECT_EQ(node.getNext(), nullptr);
  EXPECT_EQ(node.getPrev(), nullptr);
  EXPECT_EQ(node.getLength(), 0u);
}

struct AppendCase {
  Lines before;
  std::string text;
  Lines after;
};

TEST(StringList, AppendTable) {
  const AppendCase cases[] = {
      {{}, "a", {"a"}},
      {{}, "", {""}},
      {{"a"}, "b", {"a", "b"}},
      {{"a", "b"}, "c\r\n", {"a", "b", "c\r\n"}},
  };
  for (const AppendCase& c : cases) {
    StringList list;
    fill(list, c.before);
    // Null for an empty list, which is just what the first node's prev must be.
    StringListNode* tailBefore = list.tail;
    StringListNode* node = list.append(c.text.c_str());
    std::string asked = "append(" + printable(c.text) + ") to " + printable(c.before);
    ASSERT_NE(node, nullptr) << asked;
    EXPECT_EQ(printable(contents(list)), printable(c.after)) << asked;
    EXPECT_EQ(list.getTail(), node) << asked;
    EXPECT_EQ(node->getPrev(), tailBefore) << asked;
    EXPECT_EQ(node->getNext(), nullptr) << asked;
    // Compares the two addresses, not the characters: equal text at the same address would mean
    // that the node depends on the caller's buffer.
    EXPECT_NE(node->getText(), c.text.c_str()) << asked << ": the text was kept, not copied";
    if (c.before.empty()) {
      EXPECT_EQ(list.getHead(), node) << asked;
    }
  }
}

TEST(StringList, AppendBytesTakesExactlyN) {
  StringList list;
  const char bytes[] = "line\r\nnext";
  // Six bytes are "line" plus CR LF. The source has no terminator there, so the list must add its
  // own for getText to end before "next".
  StringListNode* node = list.appendBytes(bytes, 6);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(printable(node->getText()), printable("line\r\n"));
  EXPECT_EQ(node->getLength(), 6u);
}

struct InsertCase {
  Lines before;
  std::size_t at;  // index of the node to insert before
  std::string text;
  Lines after;
};

TEST(StringList, InsertBeforeTable) {
  const InsertCase cases[] = {
      {{"a"}, 0, "x", {"x", "a"}},
      {{"a", "b"}, 0, "x", {"x", "a", "b"}},
      {{"a", "b"}, 1, "x", {"a", "x", "b"}},
      {{"a", "b", "c"}, 2, "", {"a", "b", "", "c"}},
  };
  for (const InsertCase& c : cases) {
    StringList list;
    fill(list, c.before);
    StringListNode* target = nodeAt(list, c.at);
    // A node put in front of an existing one can't become the last, so tail must stay the same:
    // "x" before node 1 of "a", "b" gives "a", "x", "b" with tail still at "b".
    StringListNode* tailBefore = list.tail;
    StringListNode* node = list.insertBefore(target, c.text.c_str());
    std::string asked =
        "insertBefore(node " + std::to_string(c.at) + ", " + printable(c.text) + ") in " + printable(c.before);
    ASSERT_NE(node, nullptr) << asked;
    EXPECT_EQ(printable(contents(list)), printable(c.after)) << asked;
    EXPECT_EQ(list.getTail(), tailBefore) << asked << ": tail changed";
    EXPECT_EQ(node->getNext(), target) << asked;
    EXPECT_EQ(target->getPrev(), node) << asked;
    // Inserting before the first node is the case in which head has to move.
    if (c.at == 0) {
      EXPECT_EQ(list.getHead(), node) << asked;
    }
  }
}

TEST(StringList, InsertBeforeNothingAppends) {
  StringList list;
  fill(list, {"a"});
  // A null target means the end of the list, so here tail has to move, unlike in the table above.
  StringListNode* node = list.insertBefore(nullptr, "b");
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(printable(contents(list)), printable(Lines{"a", "b"}));
  EXPECT_EQ(list.getTail(), node);
}

struct UnlinkCase {
  Lines before;
  std::size_t at;
  Lines after;
};

TEST(StringList, UnlinkTable) {
  const UnlinkCase cases[] = {
      {{"a"}, 0, {}},
      {{"a", "b"}, 0, {"b"}},
      {{"a", "b"}, 1, {"a"}},
      {{"a", "b", "c"}, 1, {"a", "c"}},
      {{"a", "b", "c"}, 2, {"a", "b"}},
  };
  for (const UnlinkCase& c : cases) {
    StringList list;
    fill(list, c.before);
    StringListNode* node = nodeAt(list, c.at);
    // unlink takes the node out without freeing it: both its links become null, its text stays,
    // and the caller now owns it.
    list.unlink(node);
    std::string asked = "unlink(node " + std::to_string(c.at) + ") of " + printable(c.before);
    EXPECT_EQ(printable(contents(list)), printable(c.after)) << asked;
    EXPECT_EQ(node->getNext(), nullptr) << asked;
    EXPECT_EQ(node->getPrev(), nullptr) << asked;
    EXPECT_EQ(printable(node->getText()), printable(c.before[c.at])) << asked << ": the node lost its text";
    // With its one node gone the list has null ends, which must not be dereferenced.
    if (!c.after.empty()) {
      EXPECT_EQ(list.getHead()->getPrev(), nullptr) << asked;
      EXPECT_EQ(list.getTail()->getNext(), nullptr) << asked;
    }
    // The list no longer reaches this node, so its own cleanup would not free it. The delete comes
    // last because the checks above still read the node.
    delete node;
  }
}

TEST(StringList, UnlinkNothingChangesNothing) {
  StringList list;
  fill(list, {"a"});
  list.unlink(nullptr);
  EXPECT_EQ(printable(contents(list)), printable(Lines{"a"}));
}

struct SetTextCase {
  std::string before;
  std::string text;
};

// The old text is replaced by shorter, longer and empty ones, and by bytes outside ASCII. Length
// counts bytes, so "\xFF\x01" has length 2.
TEST(StringListNode, SetTextTable) {
  const SetTextCase cases[] = {
      {"", ""},
      {"old", ""},
      {"", "new line\r\n"},
      {"short", "a much longer text than before"},
      {"a much longer text than before", "x"},
      {"\x81\x5C bytes", "\xFF\x01"},
  };
  for (const SetTextCase& c : cases) {
    StringListNode node;
    ASSERT_TRUE(node.setText(c.before.c_str()));
    std::string asked = "setText(" + printable(c.text) + ") over " + printable(c.before);
    EXPECT_TRUE(node.setText(c.text.c_str())) << asked;
    EXPECT_EQ(printable(node.getText()), printable(c.text)) << asked;
    EXPECT_EQ(node.getLength(), c.text.size()) << asked;
    EXPECT_NE(node.getText(), c.text.c_str()) << asked << ": the text was kept, not copied";
  }
}

// The node's own text, or a part of it, as the new text: copied before the
// old one goes.
TEST(StringListNode, SetTextFromItsOwnText) {
  StringListNode node;
  ASSERT_TRUE(node.setText("Subject: Hi\r\n"));
  // "Subject: " is nine bytes, so the argument points at "Hi\r\n" inside the node's current text.
  // Freeing that text before copying would read released memory.
  EXPECT_TRUE(node.setText(node.getText() + 9));
  EXPECT_EQ(printable(node.getText()), printable("Hi\r\n"));
  EXPECT_EQ(node.getLength(), 4u);
  EXPECT_TRUE(node.setText(node.getText()));
  EXPECT_EQ(printable(node.getText()), printable("Hi\r\n"));
}

// The append after clear would expose a stale head or tail, because contents would then find more
// than the one new line.
TEST(StringList, ClearTable) {
  const Lines cases[] = {{}, {"a"}, {"a", "b", "c"}};
  for (const Lines& lines : cases) {
    StringList list;
    fill(list, lines);
    list.clear();
    EXPECT_EQ(list.getHead(), nullptr) << "clear of " << printable(lines);
    EXPECT_EQ(list.getTail(), nullptr) << "clear of " << printable(lines);
    // Usable again afterwards.
    ASSERT_NE(list.append("again"), nullptr);
    EXPECT_EQ(printable(contents(list)), printable(Lines{"again"})) << "after clear of " << printable(lines);
  }
}

TEST(StringList, ClearsALongListWithoutRecursion) {
  StringList list;
  // Freeing the nodes by nested calls would go 200000 levels deep, and even an 8 MiB stack leaves
  // fewer than 42 bytes for each level.
  for (int i = 0; i < 200000; ++i) ASSERT_NE(list.append("line\r\n"), nullptr);
  list.clear();
  EXPECT_EQ(list.getHead(), nullptr);
}

// When memory runs out an operation gives null and leaves the list as it was
// (the sanitizer build also shows that nothing leaks).  A node and its text
// come in one block, so one refused allocation is the only way to fail.
TEST(StringList, OutOfMemoryLeavesTheListAlone) {
  for (long succeeding : {0L}) {
    StringList list;
    fill(list, {"a", "b"});
    StringListNode* head = list.head;
    StringListNode* tail = list.tail;
    {
      // The refusals are confined to this block, since the checks after it build strings and
      // vectors of their own.
      HeapFailure failure(succeeding);
      EXPECT_EQ(list.append("x"), nullptr) << "append with " << succeeding << " allocations";
      EXPECT_EQ(list.insertBefore(head, "x"), nullptr) << "insertBefore with " << succeeding << " allocations";
      // Inserting before tail would link into the middle of the list, while the call before it
      // would replace head; neither may touch a link before it has its node.
      EXPECT_EQ(list.insertBefore(tail, "x"), nullptr) << "insertBefore with " << succeeding << " allocations";
      EXPECT_EQ(list.appendBytes("x", 1), nullptr) << "appendBytes with " << succeeding << " allocations";
      // Shows that the nulls above came with refused requests, so the test can't pass without the
      // failure having taken effect.
      EXPECT_GT(failure.refused(), 0);
    }
    EXPECT_EQ(printable(contents(list)), printable(Lines{"a", "b"})) << succeeding << " allocations";
    // Equal text alone would not rule out replaced nodes, so the addresses are compared too.
    EXPECT_EQ(list.head, head);
    EXPECT_EQ(list.tail, tail);
  }
}

TEST(StringListNode, OutOfMemoryKeepsTheOldText) {
  StringListNode node;
  ASSERT_TRUE(node.setText("old line\r\n"));
  {
    HeapFailure failure(0);
    // The new block has to be obtained before the old text is given up; otherwise a refusal would
    // leave the node with neither.
    EXPECT_FALSE(node.setText("new"));
  }
  EXPECT_EQ(printable(node.getText()), printable("old line\r\n"));
  EXPECT_EQ(node.getLength(), 10u);
}

TEST(StringListNode, NewGivesNullWhenMemoryRunsOut) {
  HeapFailure failure(0);
  // A plain new expression yields null only when the allocation function it uses is declared
  // non-throwing; the constructor is then skipped. Deleting the null pointer afterwards does
  // nothing.
  StringListNode* node = new StringListNode;
  EXPECT_EQ(node, nullptr);
  delete node;
}

}  // namespace
