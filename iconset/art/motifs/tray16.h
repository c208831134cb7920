#pragma once
#include "../image.h"
#include "../palette.h"

// The small tray of the mail folders, drawn like the toolbar's: a low open
// box seen from the front, its side walls rising above the front panel so
// that what lies in it shows.  14 x 7 at the bottom of a 16x16 box at (x, y)
// (columns 1-14, rows 8-14, a pixel clear of the edge).  Whatever stands in
// the tray is painted first; the front panel then covers its foot.
constexpr int kTray16Top = 8;

// paintTray16: the tray in ramp (pal::green, pal::blue, ...).
void paintTray16(Image& img, int x, int y, const pal::Ramp& ramp);

// paintTraySheet16: a white sheet 8 wide with lines of writing, its top left
// corner at (x, y + 2), standing in the tray: the tray holding something.
// Two colours only, so that it fits beside an object in the same tray.
// Paint before the tray.
void paintTraySheet16(Image& img, int x, int y);
