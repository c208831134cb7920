#pragma once
#include <cstddef>

// Mapping a regular file for reading instead of copying it.

// mapFile: maps the file at path (privately and writable: what is written
// to the mapping never reaches the file), with at least one NUL behind its last
// byte, when it is a regular file of at least one byte; *bytes, *length and
// *mapped (the address space taken) are set.  False, with nothing set, for
// anything else (the caller then reads it).
bool mapFile(const char* path, char** bytes, std::size_t* length, std::size_t* mapped);

// unmapPages: gives back n bytes of a mapping from start (both on page
// boundaries, n may be 0).
void unmapPages(char* start, std::size_t n);

// mapAhead: asks the system to map n bytes from start (a mapping's, on a
// page boundary) in one go, before they are read: one call instead of a
// fault every few pages.  Advice only; where it is not to be had, the pages
// are mapped as they are read.
void mapAhead(char* start, std::size_t n);

// dropPages: lets n bytes of a mapping from start (on page boundaries)
// leave memory; the file's pages are read again when next touched, and
// what was written to them is lost.
void dropPages(char* start, std::size_t n);

// pageBytes: the size of a page.
std::size_t pageBytes();

// roundDownToPage: n rounded down to a whole number of pages.
std::size_t roundDownToPage(std::size_t n);

// mappedFileShrank: true once a page behind the end of a mapped file was
// read: the file was cut shorter while it was mapped.  Such a page reads
// as zeros, so the text ends with a NUL there, and the tool lives on to
// report it instead of being killed by the fault.
bool mappedFileShrank();
