#include "address.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "printable.h"

namespace {

// A list as the caller's writable text.  Bytes after the first NUL stay in
// the buffer, so a scan that runs past the terminator picks them up.
struct ListCase {
  std::string list;
  std::vector<std::string> addresses;
};

std::string joined(const std::vector<std::string>& items) {
  std::string out = "{";
  for (const std::string& item : items) out += (out.size() > 1 ? ", " : "") + printable(item);
  return out + "}";
}

// Walks a whole list; the walk must end with null and stay ended.
std::vector<std::string> walk(std::vector<char>& buffer, bool* stayedEnded) {
  std::vector<std::string> found;
  char* begin = buffer.data();
  char* end = begin + buffer.size();
  for (char* address = nextAddress(begin); address != nullptr && found.size() < 20; address = nextAddress(nullptr)) {
    // Always a pointer into the caller's own text.
    EXPECT_TRUE(address >= begin && address < end);
    found.push_back(address);
  }
  *stayedEnded = nextAddress(nullptr) == nullptr && addressCursor == nullptr;
  return found;
}

TEST(NextAddress, CutsListsIntoAddresses) {
  const ListCase cases[] = {
      {"a, b; c", {"a", "b", "c"}},
      {"a;;b", {"a", "b"}},
      {",, a ,; b", {"a", "b"}},
      {"", {}},
      {" \t,;\r\n, ", {}},
      {"\x01" "a\x1F, b", {"a", "b"}},
      {"a\t ,b", {"a", "b"}},
      {"a \t", {"a"}},
      {"single@example.org", {"single@example.org"}},
      // Quotes keep separators in; an unbalanced quote keeps the rest.
      {"\"Doe, Jo\" <jo@x>, b", {"\"Doe, Jo\" <jo@x>", "b"}},
      {"a \"x;y\" b; c", {"a \"x;y\" b", "c"}},
      {"\"a, b", {"\"a, b"}},
      // Parentheses keep separators and quotes in, also inside quotes.
      {"a (x, y), b", {"a (x, y)", "b"}},
      {"a (\"x), b", {"a (\"x)", "b"}},
      {"\"a (x\" y, b", {"\"a (x\" y, b"}},
      {"a (open, b", {"a (open, b"}},
      // One leading comment is dropped, a second one stays.
      {"(group) a, b", {"a", "b"}},
      {"(group);, a", {"a"}},
      {"(c1) (c2) a", {"(c2) a"}},
      {"(group", {}},
      {"(only a comment)", {}},
      {"(only a comment) ,; ", {}},
      // Bytes from 0x80 up are never blanks.
      {"a\xA0, b", {"a\xA0", "b"}},
      // The second byte of a double-byte character is never a separator,
      // quote, parenthesis or blank.
      {"\x81,a, b", {"\x81,a", "b"}},
      {"\x81;a; b", {"\x81;a", "b"}},
      {"\x81\"a, b", {"\x81\"a", "b"}},
      {"\x81(a, b", {"\x81(a", "b"}},
      {"a (x\x81), y), b", {"a (x\x81), y)", "b"}},
      {"(x\x81) y) a, b", {"a", "b"}},
      {"\xE0\x40 \xE0\x40, b", {"\xE0\x40 \xE0\x40", "b"}},
      {"a\x81 , b", {"a\x81 ", "b"}},
      // A lead byte right before the terminator never hides it.
      {std::string("a\x81\0, b", 6), {"a\x81"}},
      {std::string("a\x81\0", 3), {"a\x81"}},
      {std::string("a (\x81\0), b", 9), {"a (\x81"}},
      {std::string("(\x81\0) a, b", 9), {}},
      {std::string("\"\x81\0\", b", 7), {"\"\x81"}},
  };
  for (const ListCase& c : cases) {
    std::vector<char> buffer(c.list.begin(), c.list.end());
    buffer.push_back('\0');
    bool stayedEnded = false;
    const std::vector<std::string> got = walk(buffer, &stayedEnded);
    EXPECT_EQ(got, c.addresses) << "list " << printable(c.list) << " gave " << joined(got) << ", expected "
                                << joined(c.addresses);
    EXPECT_TRUE(stayedEnded) << "list " << printable(c.list) << ": a call after the end did not give null";
  }
}

TEST(NextAddress, WritesTerminatorsOverSeparatorAndBlanksOnly) {
  char list[] = "a \t, b;c";
  EXPECT_EQ(nextAddress(list), list);
  EXPECT_EQ(0, std::memcmp(list, "a\0\0\0 b;c", 9));
  EXPECT_EQ(addressCursor, list + 4);
  EXPECT_EQ(nextAddress(nullptr), list + 5);
  EXPECT_EQ(0, std::memcmp(list, "a\0\0\0 b\0c", 9));
  EXPECT_EQ(nextAddress(nullptr), list + 7);
  EXPECT_EQ(addressCursor, nullptr);
}

TEST(NextAddress, UnclosedLeadingCommentLeavesCursorAtTheEnd) {
  char list[] = " (group";
  EXPECT_EQ(nextAddress(list), nullptr);
  EXPECT_EQ(addressCursor, list + 7);
  EXPECT_EQ(nextAddress(nullptr), nullptr);
  EXPECT_EQ(addressCursor, nullptr);
  EXPECT_EQ(nextAddress(nullptr), nullptr);
}

TEST(NextAddress, PassingAListAbandonsTheWalkBefore) {
  char first[] = "a, b";
  char second[] = "c, d";
  EXPECT_STREQ(nextAddress(first), "a");
  EXPECT_STREQ(nextAddress(second), "c");
  EXPECT_STREQ(nextAddress(nullptr), "d");
  EXPECT_EQ(nextAddress(nullptr), nullptr);
  EXPECT_STREQ(first + 3, "b");
}

struct SplitCase {
  std::string text;
  int nameSize;
  int addressSize;
  std::string name;
  std::string address;
};

// Checks one output buffer: the expected text, NUL up to size, and nothing
// written behind it.
void expectBuffer(const std::vector<char>& buffer, int size, const std::string& expected, const char* which,
                  const SplitCase& c) {
  const std::string got(buffer.data());
  EXPECT_EQ(got, expected) << "text " << printable(c.text) << " gave " << which << " " << printable(got) << ", expected "
                           << printable(expected);
  for (int i = static_cast<int>(got.size()); i < size; ++i)
    EXPECT_EQ(buffer[i], '\0') << "text " << printable(c.text) << ": " << which << " byte " << i << " is not NUL";
  for (size_t i = static_cast<size_t>(size); i < buffer.size(); ++i)
    EXPECT_EQ(buffer[i], '#') << "text " << printable(c.text) << ": " << which << " written past its size at " << i;
}

TEST(SplitAddress, SplitsNameAndAddress) {
  const SplitCase cases[] = {
      {"Help Desk <desk>", 256, 256, "Help Desk", "desk"},
      {"\"Help Desk\" <desk>", 256, 256, "Help Desk", "desk"},
      {"<desk>", 256, 256, "", "desk"},
      {"desk (Help Desk)", 256, 256, "Help Desk", "desk"},
      {"desk(Help) more", 256, 256, "Help", "desk"},
      {"desk", 256, 256, "", "desk"},
      {"", 256, 256, "", ""},
      {" \t ", 256, 256, "", ""},
      {"  desk \t ", 256, 256, "", "desk"},
      {" \t Help Desk \t <  desk \t> \t", 256, 256, "Help Desk", "desk"},
      {"\t\" Help \" <desk>", 256, 256, "Help", "desk"},
      {"Name <>", 256, 256, "Name", ""},
      {"<desk", 256, 256, "", "desk"},
      {"\"Doe, Jo\" <jo@x>", 256, 256, "Doe, Jo", "jo@x"},
      // A "<" inside quotes does not start the address.
      {"\"a<b\" <c>", 256, 256, "a<b", "c"},
      {"\"a<b\"", 256, 256, "", "\"a<b\""},
      // Cut at size - 1 bytes, also inside a double-byte character.
      {"Help Desk <desk>", 4, 256, "Hel", "desk"},
      {"<desk@example.org>", 256, 5, "", "desk"},
      {"Help Desk <desk>", 1, 1, "", ""},
      {"a\x81\x40 <d>", 3, 256, "a\x81", "d"},
      {"Hel  Desk <d>", 5, 256, "Hel", "d"},
      // The second byte of a double-byte character is never a delimiter.
      {"\x81<a <desk>", 256, 256, "\x81<a", "desk"},
      {"\x81\"a <desk>", 256, 256, "\x81\"a", "desk"},
      {"\"\x81\" x\" <desk>", 256, 256, "\x81\" x", "desk"},
      {"<de\x81>sk> x", 256, 256, "", "de\x81>sk"},
      {"desk (\x81)x) y", 256, 256, "\x81)x", "desk"},
      {"de\x81(sk (n)", 256, 256, "n", "de\x81(sk"},
      {"\x81(desk", 256, 256, "", "\x81(desk"},
      {"a\x81 ", 256, 256, "", "a\x81 "},
      {"\xE0\x40\xE0\x5C <\xE0\x7C>", 256, 256, "\xE0\x40\xE0\x5C", "\xE0\x7C"},
      // A lead byte right before the terminator never hides it.
      {"x\x81", 256, 256, "", "x\x81"},
      {"<x\x81", 256, 256, "", "x\x81"},
      {"n\x81 <d>", 256, 256, "n\x81 ", "d"},
      {"desk (\x81", 256, 256, "\x81", "desk"},
      {"\"\x81", 256, 256, "", "\"\x81"},
  };
  for (const SplitCase& c : cases) {
    std::vector<char> name(static_cast<size_t>(c.nameSize) + 8, '#');
    std::vector<char> address(static_cast<size_t>(c.addressSize) + 8, '#');
    std::fill(name.begin(), name.begin() + c.nameSize, 'x');
    std::fill(address.begin(), address.begin() + c.addressSize, 'x');
    // The text is handed in from a copy that must come back unchanged.
    const std::string before = c.text;
    splitAddress(name.data(), c.nameSize, address.data(), c.addressSize, c.text.c_str());
    EXPECT_EQ(c.text, before) << "text " << printable(before) << " was changed";
    expectBuffer(name, c.nameSize, c.name, "name", c);
    expectBuffer(address, c.addressSize, c.address, "address", c);
  }
}

}  // namespace
