#pragma once
#include "../image.h"

// The pointing hand of the toolbars: the index finger straight out of a fist
// whose other fingers are curled in, the thumb out to one side.  One
// drawing, 13x15 with its top left at (x, y), shown either way up.
constexpr int kPointingHandTbWidth = 13;
constexpr int kPointingHandTbHeight = 15;

// paintPointingHandUpTb: finger up, thumb to the left; clipped by the image.
void paintPointingHandUpTb(Image& img, int x, int y);
// paintPointingHandDownTb: the same hand turned half round, finger down and
// thumb to the right, its lit and shaded sides swapped so that the light
// still falls from the top left, and the finger made longer at the cost of
// the back of the hand (the size stays 13x15); clipped by the image.
void paintPointingHandDownTb(Image& img, int x, int y);
