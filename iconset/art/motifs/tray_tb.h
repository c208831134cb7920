#pragma once
#include "../image.h"
#include "../palette.h"

// The toolbar tray: a low open box seen from the front, its side walls
// rising above the front panel so that what lies in it shows.  w x 7 with
// its top left at (x, y); w >= 8.  The colour variants (green for what goes
// out, blue for what comes in) are ramps: pal::green, pal::blue.
constexpr int kTrayTbHeight = 7;

// paintTrayTb: paints the tray; clipped by the image.
void paintTrayTb(Image& img, int x, int y, int w, const pal::Ramp& ramp);

// A small tray, 8x5, for a picture with two trays side by side: the same
// front panel under walls only one step high, so that at this width it
// stays a low tray and does not become a cup.
constexpr int kSmallTrayTbWidth = 8;
constexpr int kSmallTrayTbHeight = 5;
void paintSmallTrayTb(Image& img, int x, int y, const pal::Ramp& ramp);
