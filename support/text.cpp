#include "text.h"

#include <cstdint>
#include <cstring>

// The wide scan reads whole aligned blocks, which may reach past the end of
// a text's own block: harmless, but AddressSanitizer would take it for an
// overflow, so a sanitized build scans byte by byte.
#include "address_sanitizer.h"
#if defined(__SSE2__) && !SUPPORT_ADDRESS_SANITIZER
#include <emmintrin.h>
#endif

#include "codepage.h"

namespace {

unsigned char lowerAscii(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

// Stops at the first difference, so a text shorter than the prefix fails on
// its terminator and is never read past it.
bool matchesNoCase(const char* text, const char* prefix) {
  const unsigned char* t = reinterpret_cast<const unsigned char*>(text);
  const unsigned char* p = reinterpret_cast<const unsigned char*>(prefix);
  for (; *p; ++t, ++p) {
    if (lowerAscii(*t) != lowerAscii(*p)) return false;
  }
  return true;
}

}  // namespace

char* findNoCase(const char* text, const char* pattern) {
  for (const char* at = text; *at; ++at) {
    if (matchesNoCase(at, pattern)) return const_cast<char*>(at);
  }
  return nullptr;
}

bool startsWithNoCase(const char* text, const char* prefix) { return matchesNoCase(text, prefix); }

bool sameNoCase(const char* a, const char* b) { return matchesNoCase(a, b) && a[std::strlen(b)] == '\0'; }

namespace {

// The bytes that end a run of line text: the terminator, CR and LF.
struct LineStops {
  bool stop[256] = {};
  LineStops() { stop[0] = stop[int('\r')] = stop[int('\n')] = true; }
};
const LineStops kLineStops;

// runLength: how many bytes from at come before the first terminator, CR or
// LF, looking at no more than limit bytes (so a very long line costs each
// read only what fits the buffer, and reading a text stays linear).
std::size_t runLength(const char* at, std::size_t limit) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(at);
  std::size_t i = 0;
#if defined(__SSE2__) && !SUPPORT_ADDRESS_SANITIZER
  // Sixteen bytes at a time.  Blocks are read at 16-byte boundaries only,
  // and such a block never crosses a page, so a block that holds the
  // text's terminator is safe to read whole however the text is stored.
  while (i < limit && (reinterpret_cast<std::uintptr_t>(p + i) & 15) != 0) {
    if (kLineStops.stop[p[i]]) return i;
    ++i;
  }
  // The text is read front to back, mostly from memory no cache holds yet:
  // asking for what lies a little ahead hides the wait for it.
  _mm_prefetch(reinterpret_cast<const char*>(p) + 2048, _MM_HINT_T0);
  const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n'), nul = _mm_setzero_si128();
  while (i < limit) {
    __m128i block = _mm_load_si128(reinterpret_cast<const __m128i*>(p + i));
    __m128i stops =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf)), _mm_cmpeq_epi8(block, nul));
    unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(stops));
    if (mask != 0) {
      std::size_t found = i + static_cast<std::size_t>(__builtin_ctz(mask));
      return found < limit ? found : limit;
    }
    i += 16;
  }
  return limit;
#else
  while (i + 4 <= limit) {
    if (kLineStops.stop[p[i]]) return i;
    if (kLineStops.stop[p[i + 1]]) return i + 1;
    if (kLineStops.stop[p[i + 2]]) return i + 2;
    if (kLineStops.stop[p[i + 3]]) return i + 3;
    i += 4;
  }
  while (i < limit && !kLineStops.stop[p[i]]) ++i;
  return i;
#endif
}

}  // namespace

std::size_t lineLength(const char* text) { return runLength(text, static_cast<std::size_t>(-1)); }

int readLine(const char** cursor, char* buffer, int size) {
  const char* at = *cursor;
  if (*at == '\0' || size < 1) return 0;
  const std::size_t room = static_cast<std::size_t>(size - 1);
  // One byte beyond the room tells a line that exactly fills the buffer
  // from one that runs on.
  std::size_t run = runLength(at, room + 1);
  if (run >= room) {
    std::memcpy(buffer, at, room);
    buffer[room] = '\0';
    at += room;
    // Taking a line end that did not fit along with the line keeps the
    // reader from inventing an empty line behind a line that exactly fills
    // the buffer; any other byte is left for the next call so that nothing
    // is lost.  With no room at all (size 1) nothing is taken.
    if (room > 0) {
      if (*at == '\n') {
        ++at;
      } else if (*at == '\r') {
        ++at;
        if (*at == '\n') ++at;
      }
    }
    *cursor = at;
    return static_cast<int>(room);
  }
  std::memcpy(buffer, at, run);
  at += run;
  int stored = static_cast<int>(run);
  if (*at == '\n' || *at == '\r') {
    if (*at++ == '\r' && *at == '\n') ++at;
    buffer[stored++] = '\n';
  }
  buffer[stored] = '\0';
  *cursor = at;
  return stored;
}

int isWhiteSpace(char c) { return (c == '\t' || c == '\n' || c == '\r' || c == ' ') ? 1 : 0; }

namespace {

char* skipSeparators(char* at) {
  while (*at == ';' || isWhiteSpace(*at)) ++at;
  return at;
}

}  // namespace

char* nextParameter(char* text, char** name, char** value) {
  *name = nullptr;
  *value = nullptr;
  if (!text) return nullptr;
  char* start = skipSeparators(text);
  char* equals = std::strchr(start, '=');
  if (!equals) return nullptr;
  *equals = '\0';
  *name = start;

  char* at = equals + 1;
  while (isWhiteSpace(*at)) ++at;
  char* rest;
  if (*at == '"') {
    *value = at + 1;
    char* close = std::strchr(at + 1, '"');
    if (close) {
      *close = '\0';
      rest = close + 1;
    } else {
      rest = *value + std::strlen(*value);
    }
  } else {
    *value = at;
    while (*at && *at != ';' && !isWhiteSpace(*at)) ++at;
    if (*at) {
      *at = '\0';
      rest = at + 1;
    } else {
      rest = at;
    }
  }
  return skipSeparators(rest);
}

const char* afterLastSeparator(const char* text, const char* separator) {
  const char* result = text;
  if (separator && *separator == '\0') return text;
  const char* sep = separator ? separator : "\\";
  size_t sepLength = std::strlen(sep);
  const char* at = text;
  while (*at) {
    // A double-byte character is never taken for a separator (a broken one
    // at the end stands alone and ends the scan).
    if (isLead(*at)) {
      at += characterLength(at);
      continue;
    }
    if (std::strncmp(at, sep, sepLength) == 0) {
      if (at[sepLength] == '\0') return result;
      result = at + sepLength;
    }
    ++at;
  }
  return result;
}
