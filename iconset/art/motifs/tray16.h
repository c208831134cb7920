#pragma once
#include "../image.h"
#include "../palette.h"

// The small tray of the mail folders: an open box seen from the front and a
// little from above, so that its back wall's lit top edge and the dark
// hollow inside show over the front panel, the front a step narrower than
// the top as a letter tray flares out.  14 x 10 at the bottom of a 16x16
// box at (x, y) (columns 1-14, rows 5-14, a pixel clear of the edge).  It
// is painted in two passes round whatever stands in it: the back and the
// hollow first, then the thing, then the front panel over its foot.
constexpr int kTray16Top = 5;

// paintTray16Back: the back wall, the tops of the side walls and the
// hollow, in ramp (pal::green, pal::blueLight, ...).  Paint it first.
void paintTray16Back(Image& img, int x, int y, const pal::Ramp& ramp);

// paintTray16: the front panel, painted last so that it hides the foot of
// what stands in the tray.
void paintTray16(Image& img, int x, int y, const pal::Ramp& ramp);

// paintTraySheet16: a white sheet 8 wide with lines of writing, its top left
// corner at (x, y + 2), standing in the tray: the tray holding something.
// Two colours only, so that it fits beside an object in the same tray.
// Paint between the tray's back and its front.
void paintTraySheet16(Image& img, int x, int y);
