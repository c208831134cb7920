#pragma once
#include "../image.h"

// The pointing hand of the toolbars: the index finger straight out of a fist
// whose other fingers are curled in, the thumb out to one side.  One
// drawing, 13x15 with its top left at (x, y), shown either way up.
constexpr int kPointingHandTbWidth = 13;
constexpr int kPointingHandTbHeight = 15;
// Down, the finger's tip is this many pixels from the left and on the
// bottom row but one, for a picture that sets it on something.
constexpr int kPointingHandTbDownFingerX = 6;

// paintPointingHandUpTb: finger up, thumb to the left; clipped by the image.
void paintPointingHandUpTb(Image& img, int x, int y);
// paintPointingHandDownTb: the same hand turned half round, finger down and
// thumb to the right, its lit and shaded sides swapped so that the light
// still falls from the top left; clipped by the image.
void paintPointingHandDownTb(Image& img, int x, int y);
