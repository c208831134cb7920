#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "printable.h"
#include "text.h"

namespace {

struct ParameterCase {
  const char* list;
  const char* name;   // null when none is expected
  const char* value;  // null when none is expected
  const char* rest;   // null for a null result
};

const ParameterCase kParameterCases[] = {
    {"name=value", "name", "value", ""},
    {"a=1; b=2", "a", "1", "b=2"},
    {"  ;\t a=1;;  b=2", "a", "1", "b=2"},
    // Quotes keep spaces and ";"; the rest starts at the next name.
    {"boundary=\"a b;c\"; charset=x", "boundary", "a b;c", "charset=x"},
    {"a=\"\"", "a", "", ""},
    {"a=\"x\"y; b=1", "a", "x", "y; b=1"},
    {"a=\"unterminated; b=2", "a", "unterminated; b=2", ""},
    // The name is not trimmed; the value's leading blanks and line ends are.
    {"a =1", "a ", "1", ""},
    {"a= \t\r\n1;b=2", "a", "1", "b=2"},
    {"a=b\r\n\tc=d", "a", "b", "c=d"},
    {"a=b c=d", "a", "b", "c=d"},
    {"=v", "", "v", ""},
    {"a=;b=2", "a", "", "b=2"},
    {"a=", "a", "", ""},
    {"a=  ", "a", "", ""},
    // A parameter without "=" runs on into the next one's name.
    {"flag; b=2", "flag; b", "2", ""},
    {"a=1=2", "a", "1=2", ""},
    // Nothing with "=" left.
    {"", nullptr, nullptr, nullptr},
    {" ;\t\r\n;", nullptr, nullptr, nullptr},
    {"flag", nullptr, nullptr, nullptr},
};

TEST(NextParameter, Table) {
  for (const ParameterCase& c : kParameterCases) {
    std::string text = c.list;
    char* name = reinterpret_cast<char*>(1);
    char* value = reinterpret_cast<char*>(1);
    char* rest = nextParameter(&text[0], &name, &value);
    std::string asked = "nextParameter(" + printable(c.list) + ")";
    EXPECT_EQ(printable(name), printable(c.name)) << asked << ": name";
    EXPECT_EQ(printable(value), printable(c.value)) << asked << ": value";
    EXPECT_EQ(printable(rest), printable(c.rest)) << asked << ": rest";
    const char* first = text.c_str();
    const char* last = first + text.size();
    for (const char* p :
         {static_cast<const char*>(name), static_cast<const char*>(value), static_cast<const char*>(rest)}) {
      if (p) {
        EXPECT_TRUE(p >= first && p <= last) << asked << ": a result outside the caller's text";
      }
    }
  }
}

TEST(NextParameter, NullTextGivesNothing) {
  char* name = reinterpret_cast<char*>(1);
  char* value = reinterpret_cast<char*>(1);
  EXPECT_EQ(nextParameter(nullptr, &name, &value), nullptr);
  EXPECT_EQ(name, nullptr);
  EXPECT_EQ(value, nullptr);
}

// Walking a whole list the way a caller does: until the result is null or
// points at the terminator.
TEST(NextParameter, WalksAList) {
  struct WalkCase {
    const char* list;
    std::vector<std::pair<std::string, std::string>> expected;
  };
  const WalkCase cases[] = {
      {"a=1; b=\"2 3\"; c=4", {{"a", "1"}, {"b", "2 3"}, {"c", "4"}}},
      {"charset=us-ascii;\r\n\tboundary=\"==x==\"\r\n", {{"charset", "us-ascii"}, {"boundary", "==x=="}}},
      {"a=1;", {{"a", "1"}}},
      {";;", {}},
  };
  for (const WalkCase& c : cases) {
    std::string text = c.list;
    std::vector<std::pair<std::string, std::string>> got;
    char* rest = &text[0];
    while (*rest) {
      char* name;
      char* value;
      char* following = nextParameter(rest, &name, &value);
      if (!following) break;
      got.emplace_back(name, value);
      rest = following;
    }
    EXPECT_EQ(got, c.expected) << "walking " << printable(c.list);
  }
}

}  // namespace
