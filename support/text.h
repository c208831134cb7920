#pragma once
// Text primitives over 8-bit, NUL-terminated text.  None of them allocates or
// keeps state; results point into the caller's own text.

// findNoCase: first position of text where pattern stands, ASCII letters
// compared without regard to case, or null.  An empty text gives null even
// for an empty pattern; an empty pattern on a non-empty text gives text.
char* findNoCase(const char* text, const char* pattern);

// readLine: reads one line from *cursor into buffer (size bytes, terminator
// included, size >= 1) and moves *cursor past what it consumed, never past
// the text's terminator.  A line end (LF, CR or CR LF) is stored as one LF.
// Returns the number of bytes stored, terminator not counted; 0 at the end of
// the text (buffer untouched).  When the buffer fills up, a line end that
// follows at once is consumed with it, and any other byte stays at the cursor
// for the next call, so no byte of a long line is lost.
int readLine(const char** cursor, char* buffer, int size);

// isWhiteSpace: 1 for TAB, LF, CR and space, 0 for every other byte.
int isWhiteSpace(char c);

// nextParameter: takes one name=value parameter off a header's parameter
// list, cutting the caller's text up with terminators.  Sets *name and
// *value to point into text; returns the rest of the list (pointing at the
// terminator when used up), or null with both out pointers null when the
// text holds no further "=".
char* nextParameter(char* text, char** name, char** value);

// afterLastSeparator: the text behind the last occurrence of separator (the
// backslash when separator is null) that does not end the text; a double-byte
// character counts as one and is never taken for a separator.
const char* afterLastSeparator(const char* text, const char* separator);
