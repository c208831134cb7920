#pragma once
#include <cstddef>
#include <string>

// Input: the whole text the tool works on, NUL-terminated behind its length
// (it may hold NUL bytes of its own).  Its bytes may be written to (a
// mailbox's messages are each ended with a NUL in turn); a mapped file's
// mapping is private, so the file never changes.  A regular file is mapped rather than
// copied, so its pages come straight from the system's file cache and
// those already read can be given back while the rest is read; standard
// input and anything else that is not a regular file is read into a block.
struct Input {
  char* bytes = nullptr;  // malloc'd and owned, or mapped
  std::size_t length = 0;
  std::size_t mapped = 0;    // bytes of address space mapped at bytes; 0 when read
  std::size_t released = 0;  // of those, the leading ones already given back
  std::size_t aheadTo = 0;   // how far they have been asked to be mapped ahead
  Input() = default;
  ~Input();
  // release: gives the bytes back early, once nothing points into them.
  void release();
  // releaseBefore: gives back the whole pages of a mapped file before upTo,
  // which nothing will read again, and has the next ahead bytes behind it
  // mapped in one go (those not asked for before: a mailbox's small
  // messages each begin a parse, and would otherwise ask for the same
  // stretch again and again); does nothing for text that was read.
  void releaseBefore(const char* upTo, std::size_t ahead);
  // dropBetween: lets the whole pages of a mapped file between from and to
  // leave memory while they stay mapped: they are read from the file again
  // when next touched.  Pages written to (copies of the file's) must not be
  // in between: what was written would be lost.  Does nothing for text
  // that was read.
  void dropBetween(const char* from, const char* to);
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
};

// readInput: the whole of the file at path, or of standard input for "-".
// False with a message for people in error when it cannot be read (missing,
// a folder, no permission, a read error, not enough memory), naming the
// file, or "standard input".
bool readInput(const char* path, Input* input, std::string* error);

// inputShrank: true when a mapped file was cut shorter while the tool read
// it.  The bytes it lost read as NUL bytes, so the text the tool saw ends
// at the cut or before; the tool reports the change instead of an answer.
bool inputShrank();
