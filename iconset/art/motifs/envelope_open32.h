#pragma once
#include "../image.h"

// The open envelope with a letter at 32x32: envelope16's open envelope
// (flap standing up behind, letter half pulled out, the pocket's V in
// front) drawn again at twice the size.  Seen from the front, like the
// small one, so the two sizes of an icon show one picture.  Keeps the
// first and last columns and rows of the 32x32 box at (x, y) empty.
void paintEnvelopeOpen32(Image& img, int x, int y);
