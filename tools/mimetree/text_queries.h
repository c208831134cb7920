#pragma once
#include "output.h"

// The tool's questions about texts given on the command line as raw bytes.
// Each returns the tool's exit status.

// writeAddresses: one line per address of list: the address as cut out of
// the list, a TAB, its display name, a TAB, the address proper.
int writeAddresses(const char* list, Output& out);

// writeFileName: the file name made of text, and a line end.
int writeFileName(const char* text, Output& out);
