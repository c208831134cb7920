#include "address.h"

#include <cstdlib>
#include <cstring>

#include "codepage.h"

char* addressCursor = nullptr;

namespace {

// The character behind the one at p (p not on the terminator).
char* nextCharacter(char* p) { return p + characterLength(p); }

// Blanks of a list are all control characters and the space, compared as
// unsigned bytes so that bytes from 0x80 up are never blanks.
bool isListBlank(char c) {
  const unsigned char b = static_cast<unsigned char>(c);
  return b >= 0x01 && b <= 0x20;
}

bool isSeparator(char c) { return c == ',' || c == ';'; }

bool isNameBlank(char c) { return c == ' ' || c == '\t'; }

char* skipBlanksAndSeparators(char* p) {
  while (isListBlank(*p) || isSeparator(*p)) ++p;
  return p;
}

// The ")" that closes a parenthesis whose content starts at p, or the
// terminator when it is never closed.  Whatever lies inside is not looked at,
// so quotes and separators in a comment count for nothing.
char* closingParenthesis(char* p) {
  while (*p != '\0' && *p != ')') p = nextCharacter(p);
  return p;
}

// Overwrites with NUL the blanks that end [start, end), walking forward so
// that the second byte of a double-byte character is never taken for a
// blank; the first character always stays.
void cutTrailing(char* start, char* end, bool (*isBlank)(char)) {
  if (start >= end) return;
  char* keep = nextCharacter(start);
  for (char* p = keep; p < end;) {
    char* after = nextCharacter(p);
    if (!isBlank(*p)) keep = after;
    p = after;
  }
  for (char* p = keep; p < end; ++p) *p = '\0';
}

// The token of text with a one-byte delimiter: delimiters at the start are
// stepped over, and the token runs up to the next delimiter, which becomes
// NUL.  Null when nothing is left.
char* takeToken(char* text, char delimiter) {
  while (*text == delimiter) ++text;
  if (*text == '\0') return nullptr;
  char* p = text;
  while (*p != '\0' && (isLead(*p) || *p != delimiter)) p = nextCharacter(p);
  *p = '\0';
  return text;
}

// The first "<" that stands outside double quotes, or null.
char* angleOutsideQuotes(char* p) {
  bool quoted = false;
  for (; *p != '\0'; p = nextCharacter(p)) {
    if (isLead(*p)) continue;
    if (*p == '"') quoted = !quoted;
    if (*p == '<' && !quoted) return p;
  }
  return nullptr;
}

char* firstOf(char* p, char wanted) {
  for (; *p != '\0'; p = nextCharacter(p))
    if (!isLead(*p) && *p == wanted) return p;
  return nullptr;
}

// Copies a part (null for none) into a caller's buffer without its leading
// blanks, at most size - 1 bytes, NUL up to the end of the buffer.
void putPart(char* buffer, int size, const char* part) {
  if (part == nullptr) part = "";
  while (isNameBlank(*part)) ++part;
  std::strncpy(buffer, part, static_cast<size_t>(size - 1));
  buffer[size - 1] = '\0';
}

}  // namespace

char* nextAddress(char* list) {
  if (list != nullptr) addressCursor = list;
  if (addressCursor == nullptr) return nullptr;

  char* p = skipBlanksAndSeparators(addressCursor);
  if (*p == '(') {
    char* closing = closingParenthesis(p + 1);
    if (*closing == '\0') {
      // Left on the terminator, so that the next call ends the walk.
      addressCursor = closing;
      return nullptr;
    }
    p = skipBlanksAndSeparators(closing + 1);
  }

  char* start = p;
  bool quoted = false;
  while (*p != '\0') {
    if (isLead(*p)) {
      p = nextCharacter(p);
    } else if (*p == '(') {
      char* closing = closingParenthesis(p + 1);
      p = *closing == '\0' ? closing : closing + 1;
    } else {
      if (*p == '"') {
        quoted = !quoted;
      } else if (isSeparator(*p) && !quoted) {
        *p = '\0';
        cutTrailing(start, p, isListBlank);
        addressCursor = p + 1;
        return start;
      }
      ++p;
    }
  }

  addressCursor = nullptr;
  if (*start == '\0') return nullptr;
  cutTrailing(start, p, isListBlank);
  return start;
}

void splitAddress(char* name, int nameSize, char* address, int addressSize, const char* text) {
  putPart(name, nameSize, nullptr);
  putPart(address, addressSize, nullptr);

  const size_t length = std::strlen(text);
  char* copy = static_cast<char*>(std::malloc(length + 1));
  if (copy == nullptr) return;
  std::memcpy(copy, text, length + 1);

  char* source = copy;
  while (isNameBlank(*source)) ++source;

  // The tokens cut the copy in this order on purpose: the address is taken
  // first, so the name's token cannot run on behind its closing bracket.
  if (char* angle = angleOutsideQuotes(source)) {
    putPart(address, addressSize, takeToken(angle + 1, '>'));
    if (*source != '<') putPart(name, nameSize, takeToken(source, *source == '"' ? '"' : '<'));
  } else if (char* parenthesis = firstOf(source, '(')) {
    putPart(name, nameSize, takeToken(parenthesis + 1, ')'));
    putPart(address, addressSize, takeToken(source, '('));
  } else {
    putPart(address, addressSize, source);
  }

  cutTrailing(name, name + std::strlen(name), isNameBlank);
  cutTrailing(address, address + std::strlen(address), isNameBlank);
  std::free(copy);
}
