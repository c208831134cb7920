// Reading and editing a part's own header lines.
#include <cstdint>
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

// acceptableName: true when name (not null) can stand before a colon as one
// header name: not empty, and no colon, blank, control byte (DEL included),
// CR or LF, any of which would end the name or the line early on reading,
// leaving the rest to stand as a header of its own.  Bytes from 0x80 up are
// taken as they are: they end nothing.
bool acceptableName(const char* name) {
  if (*name == '\0') return false;
  for (const unsigned char* at = reinterpret_cast<const unsigned char*>(name); *at != '\0'; ++at) {
    if (*at <= ' ' || *at == 0x7F || *at == ':') return false;
  }
  return true;
}

// lineEndLength: how many bytes of the line end at text (not null) there are
// (2 for CR LF, 1 for a lone CR or LF), 0 when none stands there.  Readers
// take each of the three for a line end, so each counts as one here.
size_t lineEndLength(const char* text) {
  if (text[0] == '\r') return text[1] == '\n' ? 2 : 1;
  return text[0] == '\n' ? 1 : 0;
}

// valueBody: the length of value (not null) without its closing line end,
// or SIZE_MAX when a line end inside it is followed by anything but a blank
// or TAB.  A line end followed by a blank or TAB folds the value onto the
// next line, which a reader joins to this header; any other would start a
// line of its own: another header, or, for an empty line, the end of the
// headers and the start of the body.
size_t valueBody(const char* value) {
  size_t at = 0;
  for (;;) {
    size_t end = lineEndLength(value + at);
    if (end == 0) {
      if (value[at] == '\0') return at;
      ++at;
      continue;
    }
    char behind = value[at + end];
    if (behind == '\0') return at;
    if (behind != ' ' && behind != '\t') return SIZE_MAX;
    at += end;
  }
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

// The line is "name: value" with the caller's spelling of the name, and it
// always ends in CR LF: a value's own line end (CR LF as getHeader returns
// it, or a lone CR or LF) becomes CR LF, and a value without one gets it, so
// that the line never runs into the one stored after it for any reader,
// whichever line ends that reader takes.  Folds inside the value are kept as
// given.  An empty value removes the first matching line, or, when there is
// none, inserts "name: " CR LF.  Lines are inserted before the list's last
// node, the blank line that ends a parsed header block, or appended when
// the list is empty or its last node begins with a blank or TAB (a block
// that never ended and whose only entry is such a line): a line put
// before that one would take it in as its own fold.  Whatever the name and value, the edit touches only
// the one header asked for: a name or value that would let the new line
// start another header or end the block is refused, as are a null name or
// value, and nothing changes.  When memory runs out the headers stay as
// they were too.
bool MimePart::setHeader(const char* name, const char* value) {
  if (name == nullptr || value == nullptr || !acceptableName(name)) return false;
  size_t valueLength = valueBody(value);
  if (valueLength == SIZE_MAX) return false;
  StringListNode* match = findHeader(headers, name);

  if (match != nullptr && value[0] == '\0') {
    headers.unlink(match);
    delete match;  // frees its text too
    return true;
  }

  size_t nameLength = strlen(name);
  size_t lineLength = nameLength + 2 + valueLength + 2;
  char* line = static_cast<char*>(supportAllocate(lineLength + 1));
  if (line == nullptr) return false;
  char* out = line;
  memcpy(out, name, nameLength);
  out += nameLength;
  *out++ = ':';
  *out++ = ' ';
  memcpy(out, value, valueLength);
  out += valueLength;
  *out++ = '\r';
  *out++ = '\n';
  *out = '\0';

  // Each of these leaves the list as it was when it cannot allocate.
  bool done;
  if (match != nullptr) {
    done = match->setText(line);
  } else if (headers.tail != nullptr && headers.tail->text[0] != ' ' && headers.tail->text[0] != '\t') {
    done = headers.insertBefore(headers.tail, line) != nullptr;
  } else {
    done = headers.append(line) != nullptr;
  }
  free(line);
  return done;
}
