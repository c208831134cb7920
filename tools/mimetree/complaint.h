#pragma once
#include <string>

// What the tool says on standard error about the input, always naming what
// it speaks of: the file, "standard input", or a mailbox's message
// ("box: message 3"), so that a note read in a log or among the notes on
// many files still says where it belongs.

// setSubject: the name every later complaint begins with.
void setSubject(const std::string& name);

// subject: that name ("" before any was set).
const std::string& subject();

// complain: one line "mimetree: SUBJECT: TEXT" on standard error, TEXT
// formatted as by printf (without its line end).
void complain(const char* format, ...) __attribute__((format(printf, 1, 2)));
