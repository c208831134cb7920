#pragma once
#include <cstddef>
// Text primitives over 8-bit, NUL-terminated text.  None of them allocates or
// keeps state; results point into the caller's own text.

// findNoCase: first position of text where pattern stands, ASCII letters
// compared without regard to case, or null.  An empty text gives null even
// for an empty pattern; an empty pattern on a non-empty text gives text.
// Byte by byte, so a match may start on the second byte of a double-byte
// character.
char* findNoCase(const char* text, const char* pattern);

// startsWithNoCase: true when text begins with prefix (both not null), ASCII
// letters compared without regard to case and every other byte exactly.
// Offered to every caller so that header and parameter names match the same
// way everywhere; it never reads past the terminator of either text.
bool startsWithNoCase(const char* text, const char* prefix);

// sameNoCase: true when a and b (both not null) are equal with ASCII letters
// compared without regard to case; bytes above 127 only ever equal
// themselves, whatever the C locale says.
bool sameNoCase(const char* a, const char* b);

// readLine: reads one line from *cursor into buffer (size bytes, terminator
// included) and moves *cursor past what it consumed, never past the text's
// terminator.  A line end (LF, CR or CR LF) is stored as one LF.  Returns the
// number of bytes stored, terminator not counted; 0 at the end of the text
// (buffer untouched, cursor unmoved).
// When the buffer fills up (size - 1 bytes stored, no LF among them), a line
// end that follows at once is consumed with it, and any other byte stays at
// the cursor for the next call: so a line that exactly fills the buffer is
// not followed by a spurious empty line, and no byte of a longer line is
// lost.  With a size of 1 nothing is consumed: only the terminator is written
// and the result is 0.  A size below 1 writes nothing and gives 0.
int readLine(const char** cursor, char* buffer, int size);

// lineLength: the number of bytes of text (not null) before its first CR,
// LF or terminator: how long the line that starts there is, without its
// line end.
std::size_t lineLength(const char* text);

// isWhiteSpace: 1 for TAB, LF, CR and space, 0 for every other byte.
int isWhiteSpace(char c);

// nextParameter: takes one name=value parameter off a header's parameter
// list, cutting the caller's text up with terminators.  Sets *name and
// *value to point into text; returns the rest of the list (pointing at the
// terminator when used up), or null with both out pointers null when the
// text holds no further "=" (or text is null).
char* nextParameter(char* text, char** name, char** value);

// afterLastSeparator: the text behind the last occurrence of separator (the
// backslash when separator is null) that does not end the text; a double-byte
// character counts as one and is never taken for a separator.
const char* afterLastSeparator(const char* text, const char* separator);
