#pragma once
#include "../image.h"

// The small four-pointed star that marks a "new" item, shared by every
// toolbar picture that has one.  A 7x7 picture whose top left corner is
// (x, y); usually laid over the top left or top right of another picture.
constexpr int kSparkleTbWidth = 7;
constexpr int kSparkleTbHeight = 7;

// paintSparkleTb: paints the star; clipped by the image, never fails.
void paintSparkleTb(Image& img, int x, int y);

// partSparkleTb: after paintSparkleTb at the same (x, y), turns white every
// pixel of the picture under the star that touches it (background pixels
// stay), so that the star stands apart from the object it is laid over: a
// greyed button keeps the white open, and the star no longer runs into the
// object's outline as one speckled lump.
void partSparkleTb(Image& img, int x, int y, Rgb background);
