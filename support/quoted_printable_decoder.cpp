#include "quoted_printable_decoder.h"

#include <cstring>

#include "decoded_bytes.h"
#include "hex_digit.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Bytes that need no thought: neither an escape, nor a blank, nor a line end.
bool isPlain(char c) { return c != '=' && c != ' ' && c != '\t' && c != '\r' && c != '\n'; }

}  // namespace

// A hard line end: the blanks before it go, the line end stays.
void QuotedPrintableDecoder::endLine(char c) {
  if (blanksAt != kNoBlanks) length = blanksAt;
  blanksAt = kNoBlanks;
  out[length++] = c;
  afterCr = c == '\r';
  softCr = false;
}

// "=" (and blanks) at the end of a line: none of it, nor the line end, is
// text.
void QuotedPrintableDecoder::softBreak(char c) {
  length = escapeAt;
  state = State::text;
  blanksAt = kNoBlanks;
  afterCr = c == '\r';
  softCr = afterCr;
}

void QuotedPrintableDecoder::take(char c) {
  if (afterCr) {
    afterCr = false;
    if (c == '\n') {
      if (!softCr) out[length++] = c;
      return;
    }
  }
  switch (state) {
    case State::text:
      break;
    case State::escape:
      if (hexDigitValue(c) >= 0) {
        out[length++] = c;
        state = State::escapeDigit;
        return;
      }
      if (isBlank(c)) {
        out[length++] = c;
        state = State::escapeBlanks;
        return;
      }
      if (c == '\r' || c == '\n') return softBreak(c);
      problems |= kDecodeBadEscape;
      state = State::text;
      break;
    case State::escapeBlanks:
      if (isBlank(c)) {
        out[length++] = c;
        return;
      }
      if (c == '\r' || c == '\n') return softBreak(c);
      problems |= kDecodeBadEscape;
      state = State::text;
      break;
    case State::escapeDigit:
      if (hexDigitValue(c) >= 0) {
        out[escapeAt] = static_cast<char>(hexDigitValue(out[escapeAt + 1]) << 4 | hexDigitValue(c));
        length = escapeAt + 1;
        state = State::text;
        return;
      }
      problems |= kDecodeBadEscape;
      state = State::text;
      break;
  }
  // Text: the byte that ended a broken escape is read as text too.
  if (c == '=') {
    blanksAt = kNoBlanks;
    escapeAt = length;
    out[length++] = c;
    state = State::escape;
  } else if (isBlank(c)) {
    if (blanksAt == kNoBlanks) blanksAt = length;
    out[length++] = c;
  } else if (c == '\r' || c == '\n') {
    endLine(c);
  } else {
    blanksAt = kNoBlanks;
    out[length++] = c;
  }
}

void QuotedPrintableDecoder::put(const char* text, size_t n) {
  size_t at = 0;
  while (at < n) {
    if (state == State::text && !afterCr && isPlain(text[at])) {
      size_t run = at + 1;
      while (run < n && isPlain(text[run])) ++run;
      std::memcpy(out + length, text + at, run - at);
      length += run - at;
      blanksAt = kNoBlanks;
      at = run;
      continue;
    }
    take(text[at++]);
  }
}

void QuotedPrintableDecoder::finish() {
  afterCr = false;
  if (state == State::escape || state == State::escapeBlanks) {
    length = escapeAt;
  } else if (state == State::escapeDigit) {
    problems |= kDecodeBadEscape;
  } else if (blanksAt != kNoBlanks) {
    length = blanksAt;
  }
  state = State::text;
  blanksAt = kNoBlanks;
}
