#pragma once
#include "../image.h"

// The small four-pointed star that marks a "new" item, shared by every
// toolbar picture that has one.  A 7x7 picture whose top left corner is
// (x, y); usually laid over the top left or top right of another picture.
constexpr int kSparkleTbWidth = 7;
constexpr int kSparkleTbHeight = 7;

// paintSparkleTb: paints the star; clipped by the image, never fails.
void paintSparkleTb(Image& img, int x, int y);
