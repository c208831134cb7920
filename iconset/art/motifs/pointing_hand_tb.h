#pragma once
#include "../image.h"

// The pointing hand of the toolbars: the index finger straight out of a fist
// whose other fingers are curled in, the thumb out to one side.  13x15 with
// its top left at (x, y).
constexpr int kPointingHandTbWidth = 13;
constexpr int kPointingHandTbHeight = 15;

// paintPointingHandUpTb: finger up, thumb to the left; clipped by the image.
void paintPointingHandUpTb(Image& img, int x, int y);
