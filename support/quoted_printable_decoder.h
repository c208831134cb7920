#pragma once
#include <cstddef>

// QuotedPrintableDecoder: quoted-printable text decoded piece by piece,
// straight into one block of the caller's.  "=" and two hexadecimal digits
// (either case) give their byte; "=" at the end of a line, blanks after it
// allowed, is a soft line break and joins the line to the next; an "=" that
// is neither is kept as written and sets kDecodeBadEscape.  Blanks at the
// end of a line were added on the way and are dropped.  Every other byte,
// and each line end (CR LF, LF or CR), is kept as written.  The end of the
// data ends the last line the same way, so an "=" there is a soft break.
// out must have room for as many bytes as are put in all (the decoded text
// is never longer); length is how many were written.
struct QuotedPrintableDecoder {
  char* out = nullptr;
  size_t length = 0;
  unsigned problems = 0;  // DecodeProblem bits

  enum class State : unsigned char { text, escape, escapeBlanks, escapeDigit };
  static constexpr size_t kNoBlanks = static_cast<size_t>(-1);
  State state = State::text;
  size_t escapeAt = 0;          // where the "=" of an escape begun was written
  size_t blanksAt = kNoBlanks;  // where the blanks ending the line so far begin
  bool afterCr = false;         // the last byte was a CR that ended a line
  bool softCr = false;          // ...and it was a soft break, so its LF goes too

  // put: decodes the n bytes at text (text may be null when n is 0).
  void put(const char* text, size_t n);
  // finish: the end of the data, which ends the last line.
  void finish();

 private:
  void take(char c);
  void endLine(char c);
  void softBreak(char c);
};
