#pragma once
#include <cstdint>
#include <vector>

#include "icons.h"

// encodeIcoFile: an .ico file holding the group's images in order.  Each
// image is a 40-byte header of doubled height, a colour table of 16 or 256
// entries, the colour rows and the 1-bit mask rows, bottom-up and padded to
// 4 bytes: 296, 1384, 744 or 2216 bytes for 16/4, 16/8, 32/4, 32/8.  The
// directory entry keeps the image's colour count field as given.  Returns an
// empty vector (and reports an art problem) when a 4-bit image uses a colour
// outside the standard 16.
std::vector<uint8_t> encodeIcoFile(const IconGroup& group);

// encodeIconImage: one image as it stands in the file and the module.
std::vector<uint8_t> encodeIconImage(const IconImage& image, bool& ok);
