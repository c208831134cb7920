#pragma once
#include <cstddef>

// Reading a mailbox (the mbox format): messages one after another, each
// begun by an envelope line that starts with "From ".  Such a line begins a
// message only as the text's first line or behind an empty line; anywhere
// else it is the message's own text.  The empty line in front of an
// envelope line (and the last one of the text, behind the last message)
// is the mailbox's, written there by the program that added the next
// message, not the message's.  Lines quoted as ">From " are left as they
// stand; no Content-Length header is believed.

// looksLikeMailbox: the text (length bytes) begins with "From ".
bool looksLikeMailbox(const char* text, std::size_t length);

// One message of a mailbox, as offsets into the mailbox's text, in order:
// [start, textStart) its envelope line (with the empty lines before it when
// it is the first message), [textStart, textEnd) the message, [textEnd,
// end) the empty line behind it.  A text that does not begin with an
// envelope line (mailbox reading asked for all the same) has its first
// message without one: start == textStart.
struct MailboxEntry {
  std::size_t start;
  std::size_t textStart;
  std::size_t textEnd;
  std::size_t end;
};

// A callback for a long search: told of each stretch of the text up to
// upTo that the search will not read again, so that a mapped text's pages
// can be dropped behind it.
struct SearchWatch {
  void (*passed)(void* context, const char* upTo);
  void* context;
};

// nextMailboxEntry: the message that starts at byte from of the text
// (from < length, at the start of a line: 0 or an earlier entry's end).
// The entries thus found from 0 on cover the text without gap or overlap.
// watch, when not null, is told as the search goes on.
MailboxEntry nextMailboxEntry(const char* text, std::size_t length, std::size_t from, const SearchWatch* watch);
