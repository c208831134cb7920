#pragma once
#include "image.h"

// writePng: img as an 8-bit RGB PNG file (libpng).  False when the file
// cannot be written.
bool writePng(const Image& img, const char* path);
