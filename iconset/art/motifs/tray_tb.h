#pragma once
#include "../image.h"
#include "../palette.h"

// The toolbar tray: a low open box seen from the front, its side walls
// rising above the front panel so that what lies in it shows.  w x 7 with
// its top left at (x, y); w >= 8.  The colour variants (green for what goes
// out, blue for what comes in) are ramps: pal::green, pal::blue.
constexpr int kTrayTbHeight = 7;

// paintTrayTb: paints the tray; clipped by the image.  lit is the lit
// side (the left wall's inner column, the front panel's top row): pure white
// on the toolbars, where a greyed button keeps only the white and the tray
// keeps its walls and panel by it; the ramp's highlight in the small cells.
void paintTrayTb(Image& img, int x, int y, int w, const pal::Ramp& ramp, Rgb lit = pal::white);

// paintFlatTrayTb: the tray a row lower, its front panel without the shade
// row, w x 6 with its top left at (x, y); w >= 8: for what lies over it and
// needs the height.
constexpr int kFlatTrayTbHeight = 6;
void paintFlatTrayTb(Image& img, int x, int y, int w, const pal::Ramp& ramp);
