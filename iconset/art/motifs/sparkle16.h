#pragma once
#include "../image.h"

// The star that marks the changed twin of a 16-pixel list picture: a
// five-pixel cross with a white core, yellow arms and a dark gold outline,
// so that it shows as a star and not as a speck on a white list as well as
// on a dark one.  A 5x5 picture whose top left corner is (x, y).
constexpr int kListSparkle16Size = 5;

// paintListSparkle16: paints the star; clipped by the image, never fails.
void paintListSparkle16(Image& img, int x, int y);
