#include "mime_parameters.h"

#include <cstdlib>
#include <cstring>

#include "alloc.h"
#include "heap_resize.h"
#include "hex_digit.h"
#include "text.h"

namespace {

bool isTokenByte(char c) {
  unsigned char b = static_cast<unsigned char>(c);
  if (b <= 0x20 || b == 0x7F) return false;
  return std::strchr("()<>@,;:\\\"/[]?=", c) == nullptr;
}

// An unquoted value runs up to a blank, a ";" or a comment.  It may hold
// bytes a token may not ("=" above all: unquoted boundaries such as
// "----=_Part_1" are common), so it is not read as a token.
bool endsUnquotedValue(char c) { return c == '\0' || c == ';' || c == '(' || isWhiteSpace(c); }

// The end of the quoted string that opens at at (a double quote): behind
// its closing quote, or at the terminator when it has none.
const char* quotedEnd(const char* at) {
  for (++at; *at && *at != '"'; ++at) {
    if (*at == '\\' && at[1]) ++at;
  }
  return *at ? at + 1 : at;
}

// The end of the value that starts at at (blanks and comments skipped).
const char* valueEnd(const char* at) {
  if (*at == '"') return quotedEnd(at);
  while (!endsUnquotedValue(*at)) ++at;
  return at;
}

// unquote: the bytes of the value at at without its quotes, its
// quoted-pairs' backslashes and the folds inside quotes, written to out
// when out is not null; returns how many there are.
std::size_t unquote(const char* at, char* out) {
  std::size_t n = 0;
  if (*at != '"') {
    const char* end = valueEnd(at);
    n = static_cast<std::size_t>(end - at);
    if (out) std::memcpy(out, at, n);
    return n;
  }
  for (++at; *at && *at != '"'; ++at) {
    if (*at == '\r' || *at == '\n') continue;
    if (*at == '\\' && at[1]) ++at;
    if (out) out[n] = *at;
    ++n;
  }
  return n;
}

// One occurrence of the name being looked for.
struct Found {
  const char* value;  // where the value starts, blanks and comments skipped
  uint32_t section;   // for a continuation
  enum Form : uint8_t { plain, extended, continued, extendedContinued } form;
};

// How a parameter's name relates to the name looked for: not at all, or
// one of its forms, with the section number of a continuation.
bool formOf(const char* token, std::size_t length, const char* name, Found* found) {
  std::size_t base = std::strlen(name);
  // The token is not terminated where it ends, but it is at least as long
  // as the name, so no byte behind it is compared.
  if (length < base || !startsWithNoCase(token, name)) return false;
  const char* rest = token + base;
  std::size_t n = length - base;
  if (n == 0) {
    found->form = Found::plain;
    return true;
  }
  if (rest[0] != '*') return false;
  if (n == 1) {
    found->form = Found::extended;
    return true;
  }
  // "*" section ["*"]: a section number is "0" or starts with 1 to 9, and
  // has at most 9 digits, so that it fits 32 bits.
  std::size_t digits = 0;
  uint32_t number = 0;
  while (1 + digits < n && rest[1 + digits] >= '0' && rest[1 + digits] <= '9') {
    number = number * 10 + static_cast<uint32_t>(rest[1 + digits] - '0');
    ++digits;
  }
  if (digits == 0 || digits > 9 || (digits > 1 && rest[1] == '0')) return false;
  std::size_t behind = 1 + digits;
  if (behind == n) {
    found->form = Found::continued;
  } else if (behind + 1 == n && rest[behind] == '*') {
    found->form = Found::extendedContinued;
  } else {
    return false;
  }
  found->section = number;
  return true;
}

// The occurrences found in one list, in the order they stand; grown on the
// heap (a list may hold any number of them).
struct FoundList {
  Found* items = nullptr;
  std::size_t count = 0;
  std::size_t capacity = 0;
  ~FoundList() { std::free(items); }
  bool add(const Found& found) {
    if (count == capacity) {
      std::size_t grown = grownCount(capacity, sizeof(Found));
      if (grown == 0) return false;
      Found* bigger = static_cast<Found*>(supportResize(items, grown * sizeof(Found)));
      if (!bigger) return false;
      items = bigger;
      capacity = grown;
    }
    items[count++] = found;
    return true;
  }
};

// collect: every occurrence of name in list.  False when memory runs out.
bool collect(const char* list, const char* name, FoundList* all) {
  const char* at = list;
  for (;;) {
    for (at = skipBlanksAndComments(at); *at == ';'; at = skipBlanksAndComments(at + 1)) {
    }
    if (*at == '\0') return true;
    const char* token;
    std::size_t length;
    at = readToken(at, &token, &length);
    if (length == 0) {
      // A byte no parameter starts with: passed over, a quoted string whole,
      // so that nothing inside it is taken for a parameter.
      at = *at == '"' ? quotedEnd(at) : at + 1;
      continue;
    }
    at = skipBlanksAndComments(at);
    if (*at != '=') continue;  // a parameter without a value
    at = skipBlanksAndComments(at + 1);
    Found found{at, 0, Found::plain};
    if (formOf(token, length, name, &found) && !all->add(found)) return false;
    at = valueEnd(at);
  }
}

// The segments to join, in order: the continuations from number 0 up to the
// first one missing, or the one extended value, or the one plain value.
// segments gets room for all->count items; returns how many it holds.
std::size_t choose(const FoundList& all, const Found** segments) {
  std::size_t chosen = 0;
  for (std::size_t i = 0; i < all.count; ++i) {
    const Found& f = all.items[i];
    // Numbers at or above the count cannot belong to a run from 0.
    if ((f.form == Found::continued || f.form == Found::extendedContinued) && f.section < all.count) {
      segments[f.section] = &f;
      if (f.section == 0) chosen = 1;
    }
  }
  if (chosen) {
    while (chosen < all.count && segments[chosen]) ++chosen;
    return chosen;
  }
  const Found* extended = nullptr;
  const Found* plain = nullptr;
  for (std::size_t i = 0; i < all.count; ++i) {
    if (all.items[i].form == Found::extended) extended = &all.items[i];
    if (all.items[i].form == Found::plain) plain = &all.items[i];
  }
  segments[0] = extended ? extended : plain;
  return segments[0] ? 1 : 0;
}

bool isExtended(const Found& f) { return f.form == Found::extended || f.form == Found::extendedContinued; }

// join: the chosen segments decoded into one block laid out as charset,
// NUL, language, NUL, value, NUL.  A first segment that is extended names
// its charset and language in front of its value, each closed by a "'";
// without both quotes it names neither.
bool join(const Found* const* segments, std::size_t count, MimeParameter* out) {
  std::size_t total = 0;
  for (std::size_t i = 0; i < count; ++i) total += unquote(segments[i]->value, nullptr);
  char* block = static_cast<char*>(supportAllocate(total + 3));
  if (!block) return false;
  block[0] = block[1] = '\0';
  char* value = block + 2;
  std::size_t used = 0;
  for (std::size_t i = 0; i < count; ++i) {
    char* piece = value + used;
    std::size_t n = unquote(segments[i]->value, piece);
    if (isExtended(*segments[i])) {
      if (i == 0) {
        const char* first = static_cast<const char*>(std::memchr(piece, '\'', n));
        const char* second = first ? static_cast<const char*>(
                                         std::memchr(first + 1, '\'', n - static_cast<std::size_t>(first + 1 - piece)))
                                   : nullptr;
        if (second) {
          // The charset and language move two bytes forward, to the front
          // of the block; the value starts behind the second quote.
          std::size_t charsetLength = static_cast<std::size_t>(first - piece);
          std::size_t languageLength = static_cast<std::size_t>(second - first - 1);
          std::memmove(block, piece, charsetLength);
          block[charsetLength] = '\0';
          std::memmove(block + charsetLength + 1, first + 1, languageLength);
          block[charsetLength + 1 + languageLength] = '\0';
          std::size_t skipped = static_cast<std::size_t>(second + 1 - piece);
          value = piece + skipped;
          n -= skipped;
        }
      }
      n = percentDecode(value + used, n, value + used, nullptr);
    }
    used += n;
  }
  value[used] = '\0';
  out->block = block;
  out->value = value;
  out->length = used;
  out->charset = block;
  out->language = block + std::strlen(block) + 1;
  return true;
}

}  // namespace

const char* skipBlanksAndComments(const char* at) {
  for (;;) {
    while (isWhiteSpace(*at)) ++at;
    if (*at != '(') return at;
    std::size_t depth = 0;
    for (; *at; ++at) {
      if (*at == '\\' && at[1]) {
        ++at;
      } else if (*at == '(') {
        ++depth;
      } else if (*at == ')' && --depth == 0) {
        ++at;
        break;
      }
    }
  }
}

const char* readToken(const char* at, const char** token, std::size_t* length) {
  at = skipBlanksAndComments(at);
  *token = at;
  while (isTokenByte(*at)) ++at;
  *length = static_cast<std::size_t>(at - *token);
  return at;
}

const char* readMediaType(const char* value, char* type, std::size_t typeSize, char* subType, std::size_t subTypeSize) {
  const char* typeToken;
  std::size_t typeLength;
  const char* at = readToken(value, &typeToken, &typeLength);
  if (typeLength == 0) return nullptr;
  at = skipBlanksAndComments(at);
  if (*at != '/') return nullptr;
  const char* subToken;
  std::size_t subLength;
  at = readToken(at + 1, &subToken, &subLength);
  if (subLength == 0) return nullptr;
  auto copyCut = [](char* field, std::size_t size, const char* text, std::size_t n) {
    if (n > size - 1) n = size - 1;
    std::memcpy(field, text, n);
    field[n] = '\0';
  };
  copyCut(type, typeSize, typeToken, typeLength);
  copyCut(subType, subTypeSize, subToken, subLength);
  return at;
}

void releaseParameter(MimeParameter* parameter) {
  std::free(parameter->block);
  *parameter = MimeParameter{};
}

ParameterSearch findParameter(const char* list, const char* name, MimeParameter* found) {
  FoundList all;
  if (!collect(list, name, &all)) return ParameterSearch::noMemory;
  if (all.count == 0) return ParameterSearch::absent;
  const Found** segments = static_cast<const Found**>(supportAllocate(all.count * sizeof(const Found*)));
  if (!segments) return ParameterSearch::noMemory;
  for (std::size_t i = 0; i < all.count; ++i) segments[i] = nullptr;
  std::size_t count = choose(all, segments);
  bool joined = count == 0 || join(segments, count, found);
  std::free(segments);
  if (!joined) return ParameterSearch::noMemory;
  return count ? ParameterSearch::found : ParameterSearch::absent;
}
