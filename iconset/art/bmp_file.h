#pragma once
#include <cstdint>
#include <vector>

#include "image.h"

// encodeBmpFile: a .bmp file of img: 14-byte file header, 40-byte
// information header, a 256-entry colour table for 8 bits per pixel (none
// for 24), uncompressed rows bottom-up, each padded to 4 bytes.  The resource
// compiler drops the file header and stores the rest as the bitmap resource.
// Returns an empty vector (and reports an art problem) when an 8-bit picture
// has more than 256 colours.
std::vector<uint8_t> encodeBmpFile(const Image& img, int bitsPerPixel, const char* name);
