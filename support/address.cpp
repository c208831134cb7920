#include "address.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "alloc.h"
#include "codepage.h"

char* addressCursor = nullptr;

namespace {

// The character behind the one at p (p not on the terminator).
const char* nextCharacter(const char* p) { return p + characterLength(p); }

// Blanks of a list are all control characters and the space, compared as
// unsigned bytes so that bytes from 0x80 up are never blanks.
bool isListBlank(char c) {
  const unsigned char b = static_cast<unsigned char>(c);
  return b >= 0x01 && b <= 0x20;
}

bool isSeparator(char c) { return c == ',' || c == ';'; }

bool isNameBlank(char c) { return c == ' ' || c == '\t'; }

const char* skipBlanksAndSeparators(const char* p) {
  while (isListBlank(*p) || isSeparator(*p)) ++p;
  return p;
}

// afterQuotedPair: p on a backslash inside a quoted string or a comment:
// the position behind the character it stands for.  A backslash that ends
// the text stands for nothing.
const char* afterQuotedPair(const char* p) { return p[1] == '\0' ? p + 1 : nextCharacter(p + 1); }

// afterComment: p on "(": the position behind the ")" that closes it, or
// the terminator when none does (closed, if not null, tells which).
// Comments nest, quoted pairs are stepped over, and quotes inside are
// plain characters.
const char* afterComment(const char* p, bool* closed) {
  int depth = 0;
  while (*p != '\0') {
    if (*p == '\\') {
      p = afterQuotedPair(p);
      continue;
    }
    if (*p == '(') {
      ++depth;
    } else if (*p == ')' && --depth == 0) {
      if (closed) *closed = true;
      return p + 1;
    }
    p = nextCharacter(p);
  }
  if (closed) *closed = false;
  return p;
}

// afterQuoted: p on a double quote: the position behind the quote that
// closes it, or the terminator when none does (closed, if not null, tells
// which).  Quoted pairs are stepped over; parentheses inside are plain
// characters.
const char* afterQuoted(const char* p, bool* closed) {
  for (++p; *p != '\0';) {
    if (*p == '\\') {
      p = afterQuotedPair(p);
    } else if (*p == '"') {
      if (closed) *closed = true;
      return p + 1;
    } else {
      p = nextCharacter(p);
    }
  }
  if (closed) *closed = false;
  return p;
}

// The position behind the next character, quoted string or comment at p
// (p not on the terminator).
const char* afterItem(const char* p) {
  if (*p == '"') return afterQuoted(p, nullptr);
  if (*p == '(') return afterComment(p, nullptr);
  return nextCharacter(p);
}

// afterGroupName: when the address at p starts with a group's display name
// ("Friends:"), the position behind its colon, else null.  A colon counts
// only outside quotes and comments and before anything that belongs to an
// address proper ("<", "@") or ends it (a separator).
const char* afterGroupName(const char* p) {
  while (*p != '\0') {
    if (*p == ':') return p + 1;
    if (*p == '<' || *p == '@' || isSeparator(*p)) return nullptr;
    p = afterItem(p);
  }
  return nullptr;
}

// Overwrites with NUL the blanks that end [start, end), walking forward so
// that no byte inside a character of several bytes is taken for a blank;
// the first character always stays.
void cutTrailing(char* start, char* end, bool (*isBlank)(char)) {
  if (start >= end) return;
  char* keep = start + characterLength(start);
  for (char* p = keep; p < end;) {
    char* after = p + characterLength(p);
    if (!isBlank(*p)) keep = after;
    p = after;
  }
  for (char* p = keep; p < end; ++p) *p = '\0';
}

// The first byte at p or after it that is `wanted` and stands outside
// quotes and comments, or the terminator.
const char* topLevel(const char* p, char wanted) {
  while (*p != '\0' && *p != wanted) p = afterItem(p);
  return p;
}

// Copies [from, to) to out one character at a time, never past `to`.
char* copyCharacters(const char* from, const char* to, char* out) {
  while (from < to) {
    const char* after = nextCharacter(from);
    if (after > to) after = to;
    while (from < after) *out++ = *from++;
  }
  return out;
}

// Copies [from, to) to out with quoted pairs reduced to the character they
// stand for.
char* copyUnescaped(const char* from, const char* to, char* out) {
  while (from < to) {
    if (*from == '\\') {
      ++from;
      if (from == to) break;
    }
    const char* after = nextCharacter(from);
    out = copyCharacters(from, after < to ? after : to, out);
    from = after;
  }
  return out;
}

// withoutComments: writes [from, to) to out (NUL-terminated) with its
// comments dropped.  A run of blanks and comments that holds a comment
// becomes one space when it holds a blank as well and nothing otherwise,
// so "pete(his account)@silly.test" is "pete@silly.test" and "A (x) B" is
// "A B"; other runs stay as they stand.  With unquote (a display name)
// quoted strings lose their quotes and quoted pairs their backslash; without
// it (an address proper, whose quoted local part must stay quoted) they
// stay as written.
void withoutComments(const char* from, const char* to, bool unquote, char* out) {
  const char* p = from;
  while (p < to) {
    if (*p == '(' || isNameBlank(*p)) {
      const char* run = p;
      bool comment = false;
      bool blank = false;
      while (p < to && (*p == '(' || isNameBlank(*p))) {
        if (*p == '(') {
          comment = true;
          p = afterComment(p, nullptr);
        } else {
          blank = true;
          ++p;
        }
      }
      if (p > to) p = to;
      if (!comment) {
        out = copyCharacters(run, p, out);
      } else if (blank) {
        *out++ = ' ';
      }
    } else if (*p == '"') {
      bool closed = false;
      const char* after = afterQuoted(p, &closed);
      if (after > to) {
        after = to;
        closed = false;
      }
      if (unquote) {
        out = copyUnescaped(p + 1, closed ? after - 1 : after, out);
      } else {
        out = copyCharacters(p, after, out);
      }
      p = after;
    } else {
      const char* after = nextCharacter(p);
      out = copyCharacters(p, after < to ? after : to, out);
      p = after;
    }
  }
  *out = '\0';
}

// commentText: writes to out the content of the comment at p (on "("),
// quoted pairs reduced and comments inside kept as written.
void commentText(const char* p, char* out) {
  bool closed = false;
  const char* after = afterComment(p, &closed);
  out = copyUnescaped(p + 1, closed ? after - 1 : after, out);
  *out = '\0';
}

// Copies a part into a caller's buffer without its leading blanks, at most
// size - 1 bytes, NUL up to the end of the buffer; the blanks that then end
// the buffer's text go too.
void putPart(char* buffer, int size, const char* part) {
  while (isNameBlank(*part)) ++part;
  std::strncpy(buffer, part, static_cast<size_t>(size - 1));
  buffer[size - 1] = '\0';
  cutTrailing(buffer, buffer + std::strlen(buffer), isNameBlank);
}

}  // namespace

char* nextAddress(char* list) {
  if (list != nullptr) addressCursor = list;
  if (addressCursor == nullptr) return nullptr;

  // Blanks, separators, a leading comment and the display name of a group
  // go before the address, once for every group that begins here.
  const char* p = addressCursor;
  for (;;) {
    p = skipBlanksAndSeparators(p);
    if (*p == '(') {
      bool closed = false;
      const char* after = afterComment(p, &closed);
      if (!closed) {
        // Left on the terminator, so that the next call ends the walk.
        addressCursor = const_cast<char*>(after);
        return nullptr;
      }
      p = skipBlanksAndSeparators(after);
    }
    const char* group = afterGroupName(p);
    if (group == nullptr) break;
    p = group;
  }

  char* start = const_cast<char*>(p);
  while (*p != '\0') {
    if (isSeparator(*p)) {
      char* separator = const_cast<char*>(p);
      *separator = '\0';
      cutTrailing(start, separator, isListBlank);
      addressCursor = separator + 1;
      return start;
    }
    p = afterItem(p);
  }

  addressCursor = nullptr;
  if (*start == '\0') return nullptr;
  cutTrailing(start, const_cast<char*>(p), isListBlank);
  return start;
}

void splitAddress(char* name, int nameSize, char* address, int addressSize, const char* text) {
  putPart(name, nameSize, "");
  putPart(address, addressSize, "");

  // The text, and room for the name and the address beside it: neither is
  // ever longer than the text.
  const size_t length = std::strlen(text);
  if (length > (SIZE_MAX - 3) / 3) return;
  char* copy = static_cast<char*>(supportAllocate(3 * (length + 1)));
  if (copy == nullptr) return;
  std::memcpy(copy, text, length + 1);
  char* nameText = copy + length + 1;
  char* addressText = nameText + length + 1;
  nameText[0] = '\0';

  const char* source = copy;
  while (isNameBlank(*source)) ++source;
  const char* end = source + std::strlen(source);

  const char* angle = topLevel(source, '<');
  if (*angle == '<') {
    // Name <address>: the display name is what stands before the bracket.
    withoutComments(source, angle, true, nameText);
    withoutComments(angle + 1, topLevel(angle + 1, '>'), false, addressText);
  } else {
    // address (Name), or a bare address: the first comment is the name.
    const char* comment = topLevel(source, '(');
    if (*comment == '(') commentText(comment, nameText);
    withoutComments(source, end, false, addressText);
  }
  putPart(name, nameSize, nameText);
  putPart(address, addressSize, addressText);
  std::free(copy);
}
