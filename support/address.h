#pragma once
// Address headers of a message: a list of addresses cut into single
// addresses, and one address split into its display name and the address
// proper.  Both treat a double-byte character (a lead byte of the ANSI code
// page and the byte after it) as one character that is never a delimiter.

// addressCursor: where the walk of nextAddress stands inside the caller's
// list; null when no walk is under way.  One for the whole process, so
// nextAddress is neither reentrant nor safe for two threads.  Callers only
// read it; nextAddress alone moves it.
extern char* addressCursor;

// nextAddress: the next address of a comma- or semicolon-separated list,
// cut out in place (the separator and the blanks before it become NUL) and
// returned as a pointer into list.  Passing a list starts a new walk; null
// goes on with the list given before.  Returns null once the list is used
// up, for a list of blanks, separators and comments only, and when a leading
// comment is never closed.  The caller keeps list alive and untouched until
// the walk is over.
char* nextAddress(char* list);

// splitAddress: splits one address (text, not null, left unchanged) into
// its display name and the address proper, in the forms mail programs
// write: Name <addr>, "Name" <addr>, addr (Name) and a bare addr.  Both
// buffers (not null, sizes at least 1) are always written: at most size - 1
// bytes, NUL up to the end, no leading or trailing blanks; a missing part
// is the empty text, and so is everything when no working copy of text can
// be allocated.
void splitAddress(char* name, int nameSize, char* address, int addressSize, const char* text);
