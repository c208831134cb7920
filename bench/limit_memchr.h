#pragma once
#include <cstddef>

// countLineFeeds: LF bytes in size bytes; memchr over the text is the pace
// no line-by-line reader can beat.
size_t countLineFeeds(const char* bytes, size_t size);
