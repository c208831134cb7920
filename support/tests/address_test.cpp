#include "address.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "code_page_scope.h"
#include "heap_failure.h"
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
      {"\x01"
       "a\x1F, b",
       {"a", "b"}},
      {"a\t ,b", {"a", "b"}},
      {"a \t", {"a"}},
      {"single@example.org", {"single@example.org"}},
      // Quotes keep separators in; an unbalanced quote keeps the rest.
      {"\"Doe, Jo\" <jo@x>, b", {"\"Doe, Jo\" <jo@x>", "b"}},
      {"a \"x;y\" b; c", {"a \"x;y\" b", "c"}},
      {"\"a, b", {"\"a, b"}},
      // A quoted pair never ends the quoted string; a backslash that ends
      // the text escapes nothing.
      {"\"a \\\", b\" <x>, c", {"\"a \\\", b\" <x>", "c"}},
      {"\"a\\\\\", b", {"\"a\\\\\"", "b"}},
      {"\"a\\", {"\"a\\"}},
      // Parentheses keep separators and quotes in; inside quotes they are
      // plain characters.  Comments nest, and a quoted pair never closes one.
      {"a (x, y), b", {"a (x, y)", "b"}},
      {"a (\"x), b", {"a (\"x)", "b"}},
      {"\"a (x\" y, b", {"\"a (x\" y", "b"}},
      {"a (open, b", {"a (open, b"}},
      {"x (a (b, c) d), e", {"x (a (b, c) d)", "e"}},
      {"x (a \\), b) y, e", {"x (a \\), b) y", "e"}},
      // One leading comment is dropped, a second one stays.
      {"(group) a, b", {"a", "b"}},
      {"(group);, a", {"a"}},
      {"(c1) (c2) a", {"(c2) a"}},
      {"(a (b) c) d, e", {"d", "e"}},
      {"(group", {}},
      {"(only a comment)", {}},
      {"(only a comment) ,; ", {}},
      // Groups: the display name and its colon go, an empty group gives
      // nothing, the ";" that ends a group separates.
      {"undisclosed-recipients:;", {}},
      {"Friends: a@x, \"B, b\" <b@x>;, c@x", {"a@x", "\"B, b\" <b@x>", "c@x"}},
      {"G1: a; G2: b;", {"a", "b"}},
      {"a@x, G: ;, b@x", {"a@x", "b@x"}},
      {"A Group(Some people)\r\n     :Chris Jones <c@(Chris's host.)public.example>,\r\n         joe@example.org,\r\n"
       "  John <jdoe@one.test> (my dear friend); (the end of the group)",
       {"Chris Jones <c@(Chris's host.)public.example>", "joe@example.org", "John <jdoe@one.test> (my dear friend)"}},
      {"(Empty list)(start)Hidden recipients  :(nobody(that I know))  ;", {}},
      {"G: (group", {}},
      // A colon in quotes, in a comment, in brackets or behind an "@"
      // starts no group.
      {"\"a:b\" <c@x>, x (y:z) d, <@r:a@x>, e@x:f", {"\"a:b\" <c@x>", "x (y:z) d", "<@r:a@x>", "e@x:f"}},
      // Bytes from 0x80 up are never blanks.
      {"a\xA0, b", {"a\xA0", "b"}},
      // The second byte of a double-byte character is never a separator,
      // quote, parenthesis, backslash or blank; a lead byte followed by a
      // byte that is no trail byte is a byte of its own.
      {"\xE0\x40 \xE0\x40, b", {"\xE0\x40 \xE0\x40", "b"}},
      {"\"\x81\\\", b", {"\"\x81\\\"", "b"}},
      {"a (\x81\\), b", {"a (\x81\\)", "b"}},
      {"\"\\\x81\\\", b", {"\"\\\x81\\\"", "b"}},
      {"\x81,a, b", {"\x81", "a", "b"}},
      {"\x81;a; b", {"\x81", "a", "b"}},
      {"\x81\"a, b", {"\x81\"a, b"}},
      {"\x81(a, b", {"\x81(a, b"}},
      {"a (x\x81), y), b", {"a (x\x81)", "y)", "b"}},
      {"(x\x81) y) a, b", {"y) a", "b"}},
      {"a\x81 , b", {"a\x81", "b"}},
      {"\xE5\xBC\xA0\xE4\xBC\x9F <z@x>, b", {"\xE5\xBC\xA0\xE4\xBC\x9F <z@x>", "b"}},
      {"G\x81: a", {"a"}},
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

#ifndef _WIN32
struct LocaleListCase {
  const char* locale;
  std::string list;
  std::vector<std::string> addresses;
};

// Natively the library reads text as the process's locale says: in UTF-8
// and in single-byte locales a backslash is a backslash whatever stands
// before it, and no blank is ever taken into the character before it.
TEST(NextAddress, ReadsTextInTheProcessLocale) {
  const std::string zhangWei = "\xE5\xBC\xA0\xE4\xBC\x9F";  // two characters of UTF-8
  const LocaleListCase cases[] = {
      {"C", "\"\x81\\\", b\" <x>, c", {"\"\x81\\\", b\" <x>", "c"}},
      {"C", zhangWei + " , b", {zhangWei, "b"}},
      {"C.UTF-8", "\"\x81\\\", b\" <x>, c", {"\"\x81\\\", b\" <x>", "c"}},
      {"C.UTF-8", zhangWei + " , b", {zhangWei, "b"}},
      {"C.UTF-8", "\"" + zhangWei + "\\\"\" <z@x>, b", {"\"" + zhangWei + "\\\"\" <z@x>", "b"}},
  };
  for (const LocaleListCase& c : cases) {
    CodePageScope scope(CodePage::system, c.locale);
    ASSERT_TRUE(scope.ok()) << "locale " << c.locale << " is not installed";
    std::vector<char> buffer(c.list.begin(), c.list.end());
    buffer.push_back('\0');
    bool stayedEnded = false;
    const std::vector<std::string> got = walk(buffer, &stayedEnded);
    EXPECT_EQ(got, c.addresses) << "in " << c.locale << " list " << printable(c.list) << " gave " << joined(got)
                                << ", expected " << joined(c.addresses);
  }
  CodePageScope scope(CodePage::system, "C.UTF-8");
  ASSERT_TRUE(scope.ok());
  char name[64];
  char address[64];
  splitAddress(name, sizeof name, address, sizeof address, (zhangWei + " <z@x>").c_str());
  EXPECT_EQ(std::string(name), zhangWei) << "gave " << printable(name);
  EXPECT_STREQ(address, "z@x");
}
#endif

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
  EXPECT_EQ(got, expected) << "text " << printable(c.text) << " gave " << which << " " << printable(got)
                           << ", expected " << printable(expected);
  for (int i = static_cast<int>(got.size()); i < size; ++i)
    EXPECT_EQ(buffer[i], '\0') << "text " << printable(c.text) << ": " << which << " byte " << i << " is not NUL";
  for (size_t i = static_cast<size_t>(size); i < buffer.size(); ++i)
    EXPECT_EQ(buffer[i], '#') << "text " << printable(c.text) << ": " << which << " written past its size at " << i;
}

// The working copy comes through the library's heap seam: with none to be
// had, both parts are the empty text, written over whatever the buffers
// held.
TEST(SplitAddress, NoMemoryGivesBothEmpty) {
  char name[16], address[16];
  std::memset(name, 'x', sizeof name);
  std::memset(address, 'x', sizeof address);
  long refused;
  {
    HeapFailure noMemory(0);
    splitAddress(name, sizeof name, address, sizeof address, "Help Desk <desk@example.org>");
    refused = noMemory.refused();
  }
  EXPECT_EQ(refused, 1) << "requests refused";
  EXPECT_EQ(std::string(name, sizeof name), std::string(sizeof name, '\0')) << "name: " << printable(name);
  EXPECT_EQ(std::string(address, sizeof address), std::string(sizeof address, '\0'))
      << "address: " << printable(address);
}

TEST(SplitAddress, SplitsNameAndAddress) {
  const SplitCase cases[] = {
      {"Help Desk <desk>", 256, 256, "Help Desk", "desk"},
      {"\"Help Desk\" <desk>", 256, 256, "Help Desk", "desk"},
      {"<desk>", 256, 256, "", "desk"},
      {"desk (Help Desk)", 256, 256, "Help Desk", "desk"},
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
      // Quoted pairs, comments and groups' words.
      {"\"quoted \\\" quote\" <q@x>", 256, 256, "quoted \" quote", "q@x"},
      {"\"a\\\\\" <x>", 256, 256, "a\\", "x"},
      {"pete(his account)@silly.test(his host)", 256, 256, "his account", "pete@silly.test"},
      {"Pete(A nice \\) chap) <pete(his account)@silly.test(his host)>", 256, 256, "Pete", "pete@silly.test"},
      {"Chris Jones <c@(Chris's host.)public.example>", 256, 256, "Chris Jones", "c@public.example"},
      {"John <jdoe@one.test> (my dear friend)", 256, 256, "John", "jdoe@one.test"},
      {"Joe \"the man\" Bloggs <j@x>", 256, 256, "Joe the man Bloggs", "j@x"},
      {"\"a\" b <x>", 256, 256, "a b", "x"},
      {"A (x) B <y@z>", 256, 256, "A B", "y@z"},
      {"A(x)B <y@z>", 256, 256, "AB", "y@z"},
      {"(x) <y@z>", 256, 256, "", "y@z"},
      {"(a<b) c@d", 256, 256, "a<b", "c@d"},
      {"<\"a>b\"@x>", 256, 256, "", "\"a>b\"@x"},
      {"<a(x>y)@b>", 256, 256, "", "a@b"},
      {"desk (nobody(that I know))", 256, 256, "nobody(that I know)", "desk"},
      {"(A \\(nice\\) one) desk", 256, 256, "A (nice) one", "desk"},
      {"desk(Help) more", 256, 256, "Help", "desk more"},
      // The second byte of a double-byte character is never a delimiter;
      // a lead byte followed by a byte that is no trail byte is a byte of
      // its own.
      {"\"\x81\\\" <d>", 256, 256, "\x81\\", "d"},
      {"\"\\\x81\\\" <d>", 256, 256, "\x81\\", "d"},
      {"(\x81\\) d", 256, 256, "\x81\\", "d"},
      {"\"a\x81\" <d>", 256, 256, "a\x81", "d"},
      {"\xE5\xBC\xA0\xE4\xBC\x9F <z@x>", 256, 256, "\xE5\xBC\xA0\xE4\xBC\x9F", "z@x"},
      {"\x81<a <desk>", 256, 256, "\x81", "a <desk"},
      {"\x81\"a <desk>", 256, 256, "", "\x81\"a <desk>"},
      {"<de\x81>sk> x", 256, 256, "", "de\x81"},
      {"desk (\x81)x) y", 256, 256, "\x81", "desk x) y"},
      {"\x81(desk", 256, 256, "desk", "\x81"},
      {"a\x81 ", 256, 256, "", "a\x81"},
      {"\xE0\x40\xE0\x5C <\xE0\x7C>", 256, 256, "\xE0\x40\xE0\x5C", "\xE0\x7C"},
      // A lead byte right before the terminator never hides it.
      {"x\x81", 256, 256, "", "x\x81"},
      {"<x\x81", 256, 256, "", "x\x81"},
      {"n\x81 <d>", 256, 256, "n\x81", "d"},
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
