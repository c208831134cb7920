#pragma once
#include "output.h"

// The tool's questions about texts given on the command line as raw bytes.
// Each returns the tool's exit status.

// writeAddresses: one line per address of list (the whole of standard input
// for "-"): the address as cut out of the list, a TAB, its display name, a
// TAB, the address proper, each whole however long.  Status 1, with a
// message on standard error, when standard input cannot be read or holds a
// NUL byte.
int writeAddresses(const char* list, Output& out);

// writeFileName: the file name made of text, at most longestFileName bytes
// (cut between characters, keeping its extension), and a line end.
int writeFileName(const char* text, Output& out);
