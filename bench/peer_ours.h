#pragma once
#include <cstddef>

struct MimePart;

// Our library as the benchmark uses it.

// oursParse: a new tree parsed from text (NUL-terminated); delete it with
// oursRelease.  Null when memory runs out.
MimePart* oursParse(const char* text);
void oursRelease(MimePart* root);
// oursDepth: levels of nesting along first children, to show that a deep
// input was parsed to the bottom.
long oursDepth(const MimePart* root);
// oursRoundTripFile: whole-process use: the file read into memory, parsed,
// the input freed, the tree serialized and written to outFd.  False on
// failure.
bool oursRoundTripFile(const char* path, int outFd);
