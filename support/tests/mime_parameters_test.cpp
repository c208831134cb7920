#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "heap_failure.h"
#include "mime_parameters.h"
#include "printable.h"

namespace {

// What findParameter gives for one name in one list, as one printable line.
std::string lookUp(const std::string& list, const char* name) {
  MimeParameter found;
  switch (findParameter(list.c_str(), name, &found)) {
    case ParameterSearch::absent:
      return "absent";
    case ParameterSearch::noMemory:
      return "no memory";
    case ParameterSearch::found:
      break;
  }
  std::string line = printable(std::string(found.value, found.length)) + " charset " + printable(found.charset) +
                     " language " + printable(found.language);
  if (found.value[found.length] != '\0') line += " (not terminated)";
  releaseParameter(&found);
  return line;
}

struct ParameterCase {
  std::string list;
  const char* name;
  std::string expected;
};

// The forms a file name or a part's name comes in, besides those the
// Content-Type tests show for the boundary.
TEST(MimeParameters, FindTable) {
  const std::vector<ParameterCase> cases = {
      {"; filename=report.pdf", "filename", "\"report.pdf\" charset \"\" language \"\""},
      {"; FILENAME=\"a b.txt\"", "filename", "\"a b.txt\" charset \"\" language \"\""},
      {"; filename*=UTF-8''%E5%BC%A0%E4%BC%9F.txt", "filename",
       "\"\\xE5\\xBC\\xA0\\xE4\\xBC\\x9F.txt\" charset \"UTF-8\" language \"\""},
      {"; filename=\"fallback.txt\"; filename*=iso-8859-1'de'caf%E9.txt", "filename",
       "\"caf\\xE9.txt\" charset \"iso-8859-1\" language \"de\""},
      // The example of RFC 2231: extended and plain continuations mixed.
      {";\r\n title*0*=us-ascii'en'This%20is%20even%20more%20;\r\n title*1*=%2A%2A%2Afun%2A%2A%2A%20;\r\n "
       "title*2=\"isn't it!\"",
       "title", "\"This is even more ***fun*** isn't it!\" charset \"us-ascii\" language \"en\""},
      {"; name*0*=UTF-8''a%20; name*1*=b; name*2=%21", "name", "\"a b%21\" charset \"UTF-8\" language \"\""},
      // Without both quotes an extended value names no charset; a "%"
      // without two hex digits stays.
      {"; name*=plain%zz%4", "name", "\"plain%zz%4\" charset \"\" language \"\""},
      {"; name*=%00x", "name", "\"\\x00x\" charset \"\" language \"\""},
      {"; name=\"\"", "name", "\"\" charset \"\" language \"\""},
      {"; name=", "name", "\"\" charset \"\" language \"\""},
      // Names are whole tokens: a longer name, another form or a quoted
      // string holding the name is no match.
      {"; filenames=x; xname=y; name*x=z; note=\"name=q\"", "name", "absent"},
      {"", "name", "absent"},
      {"(name=x) ; ;", "name", "absent"},
      // The last of a repeated form, and of a repeated number, counts.
      {"; name=a; name=b", "name", "\"b\" charset \"\" language \"\""},
      {"; name*0=a; name*1=b; name*1=c", "name", "\"ac\" charset \"\" language \"\""},
  };
  for (const ParameterCase& c : cases) {
    EXPECT_EQ(lookUp(c.list, c.name), c.expected) << "looking for " << c.name << " in " << printable(c.list);
  }
}

// A huge list of continuations, out of order, is joined in one pass.
TEST(MimeParameters, ManyContinuations) {
  std::string list;
  std::string expected;
  const int count = 20000;
  for (int i = count - 1; i >= 0; --i) list += "; n*" + std::to_string(i) + "=" + std::to_string(i % 10);
  for (int i = 0; i < count; ++i) expected += std::to_string(i % 10);
  EXPECT_EQ(lookUp(list, "n"), printable(expected) + " charset \"\" language \"\"");
}

// Every allocation the search makes may fail: the answer is then "no
// memory", never a wrong value, and nothing leaks (the sanitizer build).
TEST(MimeParameters, MemoryRunsOut) {
  const std::string list = "; title*0*=us-ascii'en'a%20; title*1=b; other=c";
  const std::string whole = lookUp(list, "title");
  ASSERT_EQ(whole, "\"a b\" charset \"us-ascii\" language \"en\"");
  long before = heapRequestCount();
  lookUp(list, "title");
  long needed = heapRequestCount() - before;
  ASSERT_GT(needed, 0);
  for (long n = 0; n <= needed; ++n) {
    std::string got;
    {
      HeapFailure failure(n);
      got = lookUp(list, "title");
    }
    EXPECT_EQ(got, n < needed ? "no memory" : whole) << n << " allocations";
  }
}

struct MediaTypeCase {
  std::string value;
  const char* expected;  // "type/subtype|parameters", or null when unusable
};

TEST(MimeParameters, ReadMediaType) {
  const std::vector<MediaTypeCase> cases = {
      {" text/plain; charset=x", "text/plain|; charset=x"},
      {"(c)Text(d)/(e)HTML(f) ;a=b", "Text/HTML|(f) ;a=b"},
      {"\r\n\tmultipart/mixed", "multipart/mixed|"},
      {"image/svg+xml", "image/svg+xml|"},
      {"text", nullptr},
      {"text/", nullptr},
      {"/plain", nullptr},
      {"text;/plain", nullptr},
      {"(unclosed/comment", nullptr},
      {"", nullptr},
  };
  for (const MediaTypeCase& c : cases) {
    char type[16] = "old";
    char subType[16] = "old";
    const char* rest = readMediaType(c.value.c_str(), type, sizeof type, subType, sizeof subType);
    std::string got =
        rest ? std::string(type) + "/" + subType + "|" + rest : "unusable, fields " + std::string(type) + "/" + subType;
    std::string expected = c.expected ? c.expected : "unusable, fields old/old";
    EXPECT_EQ(printable(got), printable(expected)) << "reading " << printable(c.value);
  }
  // Longer tokens are cut to the buffers, which stay terminated.
  char type[4];
  char subType[4];
  ASSERT_NE(readMediaType("application/octet-stream", type, sizeof type, subType, sizeof subType), nullptr);
  EXPECT_STREQ(type, "app");
  EXPECT_STREQ(subType, "oct");
}

TEST(MimeParameters, TokensAndComments) {
  const char* token;
  std::size_t length;
  const char* text = " (a (b) \\) c) attachment ; x";
  const char* rest = readToken(text, &token, &length);
  EXPECT_EQ(std::string(token, length), "attachment");
  EXPECT_STREQ(rest, " ; x");
  rest = readToken("  ;x", &token, &length);
  EXPECT_EQ(length, 0u);
  EXPECT_STREQ(rest, ";x");
  EXPECT_STREQ(skipBlanksAndComments("(never closed \\) x"), "");
  EXPECT_STREQ(skipBlanksAndComments("\r\n\t x"), "x");
}

}  // namespace
