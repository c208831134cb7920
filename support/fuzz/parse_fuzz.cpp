// Feeds arbitrary bytes to the parser, the parameter walker, the
// structured-value reader and the line reader, and stops at the first
// broken promise: every stored line ending in CR LF, every length right,
// lists and tree well linked, the cursor at a line start inside the text,
// results inside the caller's text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "mime_parameters.h"
#include "mime_part.h"
#include "text.h"
#include "tree_check.h"

namespace {

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "broken promise: %s\n", what.c_str());
  std::abort();
}

bool atLineStart(const char* text, const char* at) { return at == text || at[-1] == '\n' || at[-1] == '\r'; }

// paddedLine: line is delimiter followed by nothing but blanks and TABs.
bool paddedLine(const std::string& line, const std::string& delimiter) {
  return line.compare(0, delimiter.size(), delimiter) == 0 &&
         line.find_first_not_of(" \t", delimiter.size()) == std::string::npos;
}

void checkParse(const std::string& text, const char* parentBoundary) {
  const char* start = text.c_str();
  const char* end = start + std::strlen(start);
  MimePart root;
  const char* cursor = start;
  root.parse(&cursor, parentBoundary);
  if (cursor < start || cursor > end) fail("cursor outside the text");
  if (cursor < end && !atLineStart(start, cursor)) fail("cursor inside a line");
  std::string fault = checkTree(root);
  if (!fault.empty()) fail(fault);
  // Only a delimiter stops the parse early: the outermost closing line
  // behind the cursor, or a whole parent delimiter line at it, either of
  // them with nothing but blanks (transport padding) behind the boundary.
  if (cursor < end) {
    bool parentLine = false;
    if (parentBoundary) {
      std::size_t lineLength = std::strcspn(cursor, "\r\n");
      std::string line(cursor, lineLength);
      std::string delimiter = std::string("--") + parentBoundary;
      parentLine = paddedLine(line, delimiter) || paddedLine(line, delimiter + "--");
    }
    bool closingLine = false;
    if (!parentBoundary && root.boundary) {
      const char* lineEnd = cursor - 1;
      if (*lineEnd == '\n' && lineEnd > start && lineEnd[-1] == '\r') --lineEnd;
      const char* lineStart = lineEnd;
      while (lineStart > start && !atLineStart(start, lineStart)) --lineStart;
      closingLine = paddedLine(std::string(lineStart, lineEnd), std::string("--") + root.boundary + "--");
    }
    if (!parentLine && !closingLine) fail("the parse stopped early without a delimiter");
  }
}

void checkParameters(std::string text) {
  char* first = &text[0];
  char* last = first + text.size();
  char* rest = first;
  for (std::size_t calls = 0; *rest; ++calls) {
    if (calls > text.size()) fail("nextParameter makes no progress");
    char* name;
    char* value;
    char* following = nextParameter(rest, &name, &value);
    if (!following) {
      if (name || value) fail("null result with a name or value");
      break;
    }
    for (char* p : {name, value, following}) {
      if (!p || p < rest || p > last) fail("nextParameter result outside the text");
    }
    if (following <= rest) fail("nextParameter did not move on");
    if (name + std::strlen(name) > last || value + std::strlen(value) > last) fail("a result runs past the text");
    rest = following;
  }
}

// The structured-value reader over any bytes: a found value is terminated
// behind its length and never longer than the list it came from, and the
// charset and language are texts of the same block.
void checkStructuredValue(const std::string& text) {
  const char* list = text.c_str();
  char type[16];
  char subType[16];
  const char* parameters = readMediaType(list, type, sizeof type, subType, sizeof subType);
  if (parameters && (parameters < list || parameters > list + std::strlen(list)))
    fail("readMediaType result outside the text");
  for (const char* name : {"boundary", "name", "b"}) {
    MimeParameter found;
    ParameterSearch search = findParameter(list, name, &found);
    if (search == ParameterSearch::noMemory) fail("findParameter ran out of memory");
    if (search == ParameterSearch::absent) continue;
    if (found.length > std::strlen(list) || found.value[found.length] != '\0')
      fail("a parameter value longer than its list or not terminated");
    if (std::strlen(found.charset) + std::strlen(found.language) > std::strlen(list))
      fail("a charset or language longer than the list");
    releaseParameter(&found);
  }
}

void checkReadLine(const std::string& text, int size) {
  const char* start = text.c_str();
  const char* end = start + std::strlen(start);
  const char* cursor = start;
  std::vector<char> buffer(size + 1, '#');
  while (cursor < end) {
    const char* before = cursor;
    int n = readLine(&cursor, buffer.data(), size);
    if (buffer[size] != '#') fail("readLine wrote beyond its size");
    if (n < 0 || n > size - 1 || buffer[n] != '\0') fail("readLine result and terminator disagree");
    if (cursor < before || cursor > end) fail("readLine cursor outside the text");
    if (size == 1) {
      if (cursor != before) fail("readLine with no room consumed bytes");
      break;
    }
    if (n == 0) fail("readLine gave 0 before the end of the text");
    // What was stored is what was consumed, the line end written as one LF.
    std::size_t stored = buffer[n - 1] == '\n' ? n - 1 : n;
    if (std::memcmp(buffer.data(), before, stored) != 0) fail("readLine changed a byte");
    const char* behind = before + stored;
    if (buffer[n - 1] == '\n' && *behind != '\n' && *behind != '\r') fail("readLine stored LF for no line end");
    std::size_t lineEnd = static_cast<std::size_t>(cursor - behind);
    if (lineEnd > 2 || (lineEnd == 2 && (behind[0] != '\r' || behind[1] != '\n')) ||
        (lineEnd == 1 && *behind != '\n' && *behind != '\r'))
      fail("readLine consumed more than a line end behind its line");
    if (stored < static_cast<std::size_t>(n) && lineEnd == 0) fail("readLine stored LF without consuming a line end");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  checkParse(text, nullptr);
  // The first line, when short, serves as a parent boundary too.
  std::size_t firstLine = text.find_first_of("\r\n");
  if (firstLine != std::string::npos && firstLine <= 8) {
    std::string parent = text.substr(0, firstLine);
    if (parent.find('\0') == std::string::npos) checkParse(text.substr(firstLine + 1), parent.c_str());
  }
  checkParameters(text.substr(0, std::min<std::size_t>(text.size(), 4096)));
  checkStructuredValue(text.substr(0, std::min<std::size_t>(text.size(), 4096)));
  checkReadLine(text, size ? 1 + data[0] % 16 : 1);
  return 0;
}
