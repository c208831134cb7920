#pragma once
#include <cstdint>
#include <vector>

#include "image.h"

// decodeDib: a device-independent bitmap as stored in a bitmap resource
// (40-byte header, colour table, bottom-up uncompressed rows of 4, 8 or 24
// bits).  For an icon image (maskHeight true) the header's height is doubled
// and the 1-bit mask follows the colour rows; transparent pixels then come
// back as `seeThrough`.  False for anything else.
bool decodeDib(const std::vector<uint8_t>& bytes, bool iconImage, Rgb seeThrough, Image& out);
