#include "mailbox.h"

#include <cstring>

namespace {

constexpr char kEnvelope[] = "From ";
constexpr std::size_t kEnvelopeLength = sizeof kEnvelope - 1;

bool envelopeAt(const char* text, std::size_t length, std::size_t at) {
  return length - at >= kEnvelopeLength && std::memcmp(text + at, kEnvelope, kEnvelopeLength) == 0;
}

// The length of the empty line ("\n" or "\r\n") at byte at, or 0.
std::size_t emptyLineAt(const char* text, std::size_t length, std::size_t at) {
  if (at < length && text[at] == '\n') return 1;
  if (length - at >= 2 && text[at] == '\r' && text[at + 1] == '\n') return 2;
  return 0;
}

// Where the empty line that ends with the line end at lf starts, when the
// line is empty and starts at `from` or later; otherwise `none`.
constexpr std::size_t none = static_cast<std::size_t>(-1);
std::size_t emptyLineEndingAt(const char* text, std::size_t from, std::size_t lf) {
  if (lf == from || (lf > from && text[lf - 1] == '\n')) return lf;
  if (lf > from && text[lf - 1] == '\r' && (lf - 1 == from || (lf - 1 > from && text[lf - 2] == '\n'))) return lf - 1;
  return none;
}

// A search is handed on in stretches of this size, so that a watcher can
// let go of what lies behind.
constexpr std::size_t kStretch = std::size_t(4) << 20;

}  // namespace

bool looksLikeMailbox(const char* text, std::size_t length) { return envelopeAt(text, length, 0); }

MailboxEntry nextMailboxEntry(const char* text, std::size_t length, std::size_t from, const SearchWatch* watch) {
  MailboxEntry entry{from, from, length, length};
  // Empty lines before the first envelope line go with it.
  std::size_t at = from;
  while (std::size_t n = emptyLineAt(text, length, at)) at += n;
  bool envelope = envelopeAt(text, length, at);
  if (envelope) {
    const void* lf = std::memchr(text + at, '\n', length - at);
    entry.textStart = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - text) + 1 : length;
  }
  // The next envelope line: "From " behind a line end, the line before it
  // empty.
  std::size_t search = entry.textStart;
  while (search < length) {
    std::size_t stretch = length - search < kStretch ? length - search : kStretch;
    const char* found = static_cast<const char*>(memmem(
        text + search, stretch + (search + stretch < length ? kEnvelopeLength : 0), "\nFrom ", kEnvelopeLength + 1));
    if (!found) {
      search += stretch;
      if (watch) watch->passed(watch->context, text + search);
      continue;
    }
    std::size_t lf = static_cast<std::size_t>(found - text);
    std::size_t empty = emptyLineEndingAt(text, entry.textStart, lf);
    if (empty != none) {
      entry.textEnd = empty;
      entry.end = lf + 1;
      return entry;
    }
    search = lf + 1;
  }
  // The last message: the empty line that ends the text is the mailbox's,
  // as it is in front of every envelope line.  A first message without an
  // envelope line was not written by a mailbox's writer and keeps it.
  if (envelope && length > entry.textStart && text[length - 1] == '\n') {
    std::size_t empty = emptyLineEndingAt(text, entry.textStart, length - 1);
    if (empty != none) entry.textEnd = empty;
  }
  return entry;
}
