#pragma once
// Files for the message code: whether a path names a file, a file read whole
// into memory, and any text (a subject, an attachment's name) made into a
// name the file system accepts.  No state is kept between calls.
#include <cstddef>
#include <cstdint>

// fileExists: 1 when the first entry that matches path (wildcards * and ?
// allowed in its last component) exists and is not a directory, otherwise
// 0; a null path gives 0.
int fileExists(const char* path);

// makeFileName: writes into fileName (not null, fileNameSize bytes, at least
// 9) a file name made from text (not null): leading blanks and control
// characters (DEL included) dropped, control characters and the characters
// the file system refuses replaced, trailing dots and spaces removed,
// "(noname)" when nothing is left.  Text is read in the code page of
// codepage.h: a character of several bytes is copied whole and unchanged,
// and a byte that only looks like the start of one is a byte of its own, so
// that no path separator, control character or device name ever comes out.
// The name keeps to fileNameSize - 3 bytes, or fileNameSize - 2 when its
// last character has several bytes and began before fileNameSize - 3.  A
// reserved device name (CON, PRN, AUX, NUL, COM1-9, LPT1-9, with or without
// an extension, any case) gets a leading "_", so that opening the name never
// reaches a device; its last character goes if the length limit needs it.
// The rest of the buffer is NUL.
void makeFileName(const char* text, char* fileName, int fileNameSize);

// longestFileName: the most bytes a file name may have for Linux and Windows
// to create it (both stop at 255).
constexpr int longestFileName = 255;

// fitFileName: shortens name (not null, a NUL-terminated name makeFileName
// made, writable) in place to at most maxLength bytes (at least 16), for a
// name that must stay within what a file system takes, such as
// longestFileName.  A longer name loses the end of its stem, cut between
// characters, and keeps its extension (from its last dot on) when that is
// at most maxLength / 4 bytes; dots and spaces that the cut leaves at the
// end of the stem go ("(noname)" stands for a stem of nothing else), and a
// device name the cut leaves gets a leading "_".
// The bytes it frees become NUL.  A name within maxLength is left alone.
void fitFileName(char* name, int maxLength);

// loadFile: the whole file at path as one block from the standard heap,
// the file's size plus 10 bytes long, with a NUL right behind the bytes
// read; the caller releases it with free.  Null for a null path, a file that
// cannot be opened, an empty file, a size that cannot be had or that the
// block could not hold (see loadBlockSize), a failed allocation and a failed
// read; the file is closed and no block kept on every one of these exits.
char* loadFile(const char* path);

// loadBlockSize: the size of the block loadFile allocates for a file whose
// size has the given low and high 32-bit parts, or 0 when it gives no block:
// for an empty file, and for a size the 32-bit count cannot carry without
// wrapping (a high part other than 0, or more than 0xFFFFFFF5 bytes).
size_t loadBlockSize(uint32_t low, uint32_t high);
