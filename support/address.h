#pragma once
// Address headers of a message: a list of addresses cut into single
// addresses, and one address split into its display name and the address
// proper, as mail is written: quoted strings with their quoted pairs
// ("\""), comments in parentheses (which nest), and groups ("Friends: a,
// b;").  Text is read in the code page of codepage.h: a character of
// several bytes is never a delimiter, and a byte that only looks like the
// start of one is a byte of its own.

// addressCursor: where the walk of nextAddress stands inside the caller's
// list; null when no walk is under way.  One for the whole process, so
// nextAddress is neither reentrant nor safe for two threads.  Callers only
// read it; nextAddress alone moves it.
extern char* addressCursor;

// nextAddress: the next address of a comma- or semicolon-separated list,
// cut out in place (the separator and the blanks before it become NUL) and
// returned as a pointer into list.  A separator inside a quoted string or a
// comment ends nothing.  Blanks, separators, one leading comment and the
// display name of a group with its colon are stepped over before an
// address, so "Friends: a, b;" gives a and b, and an empty group
// ("undisclosed-recipients:;") gives nothing.  Passing a list starts a new
// walk; null goes on with the list given before.  Returns null once the
// list is used up, for a list of blanks, separators, comments and empty
// groups only, and when a leading comment is never closed.  The caller
// keeps list alive and untouched until the walk is over.
char* nextAddress(char* list);

// splitAddress: splits one address (text, not null, left unchanged) into
// its display name and the address proper, in the forms mail programs
// write: Name <addr>, "Name" <addr>, addr (Name) and a bare addr.  The name
// before "<" loses its quotes, the backslash of each quoted pair and its
// comments; in the parenthesis form the first comment is the name.  The
// address loses its comments ("pete(his account)@silly.test" is
// "pete@silly.test") and keeps its quotes.  A run of blanks and comments
// becomes one space, or nothing where it holds no blank.  Both buffers (not
// null, sizes at least 1) are always written: at most size - 1 bytes, NUL
// up to the end, no leading or trailing blanks; a missing part is the empty
// text, and so is everything when no working copy of text can be
// allocated.  Neither part is ever longer than text, so buffers of its
// length plus one take both whole.
void splitAddress(char* name, int nameSize, char* address, int addressSize, const char* text);
