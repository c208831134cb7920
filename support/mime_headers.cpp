// Reading and editing a part's own header lines.
#include <cstdlib>
#include <cstring>

#include "alloc.h"
#include "mime_part.h"
#include "text.h"

namespace {

// valueAfterName: when line (not null) is a header named name (not null,
// nameLength bytes), that is its first nameLength bytes equal the name
// without regard to ASCII case and a colon follows at once, returns the
// position behind the colon; null otherwise.  Nothing may stand between the
// name and its colon, so "Subject :" and "Subjects:" are not "Subject".
const char* valueAfterName(const char* line, const char* name, size_t nameLength) {
  // A shorter line differs from the name at its terminator, so it is never
  // read past.
  if (!startsWithNoCase(line, name)) return nullptr;
  return line[nameLength] == ':' ? line + nameLength + 1 : nullptr;
}

// findHeader: the first node of headers that is a header named name, or null.
StringListNode* findHeader(const StringList& headers, const char* name) {
  size_t nameLength = strlen(name);
  for (StringListNode* node = headers.head; node != nullptr; node = node->next) {
    if (node->text != nullptr && valueAfterName(node->text, name, nameLength) != nullptr) {
      return node;
    }
  }
  return nullptr;
}

// endsInLineEnd: true when text (not null) ends in CR or LF.
bool endsInLineEnd(const char* text, size_t length) {
  return length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r');
}

}  // namespace

const StringListNode* MimePart::headerLine(const char* name) const {
  return name != nullptr ? findHeader(headers, name) : nullptr;
}

// The value keeps its line ends (a folded value keeps its inner breaks too),
// so that handing it back to setHeader rebuilds the same line.  A null value
// or a valueSize below 1 leaves no room even for the terminator: nothing is
// written.  A null name finds nothing and gives the empty text.
void MimePart::getHeader(const char* name, char* value, int valueSize) const {
  if (value == nullptr || valueSize < 1) return;
  const char* rest = "";
  if (const StringListNode* node = headerLine(name)) {
    rest = valueAfterName(node->text, name, strlen(name));
    // Line breaks count as white space, so a value that starts on a
    // continuation line is found there.
    while (*rest != '\0' && isWhiteSpace(*rest)) ++rest;
  }
  // Fill up to the limit with NUL bytes, like every other buffer the
  // library writes; a long value is cut, even inside a double-byte character.
  int i = 0;
  for (; i < valueSize - 1 && rest[i] != '\0'; ++i) value[i] = rest[i];
  for (; i < valueSize; ++i) value[i] = '\0';
}

// The line is "name: value" with the caller's spelling of the name.  A value
// that does not end in a line end gets CR LF, so that a header never runs
// into the line stored after it; a value that already ends in one (as
// getHeader returns it) is taken as it stands.  An empty value removes the
// first matching line, or, when there is none, inserts "name: " CR LF.
// Lines are inserted before the list's last node, the blank line that ends
// a parsed header block, or appended when the list is empty.  A null name or
// value changes nothing.  When memory runs out the headers stay as they were.
void MimePart::setHeader(const char* name, const char* value) {
  if (name == nullptr || value == nullptr) return;
  StringListNode* match = findHeader(headers, name);

  if (match != nullptr && value[0] == '\0') {
    headers.unlink(match);
    delete match;  // frees its text too
    return;
  }

  size_t nameLength = strlen(name);
  size_t valueLength = strlen(value);
  bool addLineEnd = !endsInLineEnd(value, valueLength);
  size_t lineLength = nameLength + 2 + valueLength + (addLineEnd ? 2 : 0);
  char* line = static_cast<char*>(supportAllocate(lineLength + 1));
  if (line == nullptr) return;
  char* out = line;
  memcpy(out, name, nameLength);
  out += nameLength;
  *out++ = ':';
  *out++ = ' ';
  memcpy(out, value, valueLength);
  out += valueLength;
  if (addLineEnd) {
    *out++ = '\r';
    *out++ = '\n';
  }
  *out = '\0';

  // Each of these leaves the list as it was when it cannot allocate.
  if (match != nullptr) {
    match->setText(line);
  } else if (headers.tail != nullptr) {
    headers.insertBefore(headers.tail, line);
  } else {
    headers.append(line);
  }
  free(line);
}
