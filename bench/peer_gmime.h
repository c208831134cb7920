#pragma once
#include <cstddef>
#include <string>

// The peer library behind one small seam, so that the benchmark bodies stay
// free of its types.  Call gmimeStart once before anything else.

void gmimeStart();

// A message held by the peer: an opaque handle, released with gmimeRelease.
struct GmimeMessage;
// A memory stream over a copy of the input, made once outside the timed
// loop so that the timings hold parsing only.  Null on failure.
struct GmimeInput;
GmimeInput* gmimeInputNew(const char* bytes, size_t size);
void gmimeInputFree(GmimeInput* input);

// gmimeParse: the message read from the start of input, or null when the
// peer rejects it.
GmimeMessage* gmimeParse(GmimeInput* input);
// gmimeWrite: the message written to a new memory stream; returns the bytes
// written (the stream is released), or -1 on failure.  With text not null,
// the written bytes are copied there too.
long gmimeWrite(GmimeMessage* message, std::string* text);
void gmimeRelease(GmimeMessage* message);
// gmimeDepth: how many levels of nested multiparts the peer built, so that
// a benchmark can show where it stopped.
int gmimeDepth(GmimeMessage* message);
// gmimeRoundTripFile: whole-process use as a mail program would do it: the
// file read through a file stream, the message written to out_fd.  False on
// failure.
bool gmimeRoundTripFile(const char* path, int outFd);
