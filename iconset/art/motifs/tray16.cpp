#include "tray16.h"

#include "../grid.h"
#include "../primitives.h"

namespace {

// L outline, h lit, b base, s shade.  The back wall's top edge is lit and
// runs down the left wall's inner side; under it the hollow is the ramp's
// dark step, the shade where the floor catches some light, so that the
// open inside reads as depth between the two lit edges and the empty tray
// is a tray, not a low bar or a bracket.
// clang-format off
const Grid kBack = {
    ".LLLLLLLLLLLLLL.",
    ".LhhhhhhhhhhhhL.",
    ".LhLLLLLLLLLLsL.",
    ".LhLssssssssssL.",
    ".LhLssssssssssL.",
};
// The front panel, its top edge lit: the rim nearest the eye.
const Grid kFront = {
    ".LhhhhhhhhhhhsL.",
    "..LbbbbbbbbbbL..",
    "..LbbbbbbbbbsL..",
    "..LssssssssssL..",
    "..LLLLLLLLLLLL..",
};
// clang-format on

Legend trayLegend(const pal::Ramp& ramp) {
  return {{'L', ramp.line}, {'h', ramp.hi}, {'b', ramp.base}, {'s', ramp.shade}};
}

}  // namespace

void paintTray16Back(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y + kTray16Top, kBack, trayLegend(ramp), "tray16 back");
}

void paintTray16(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y + kTray16Top + gridHeight(kBack), kFront, trayLegend(ramp), "tray16 front");
}

void paintTraySheet16(Image& img, int x, int y) {
  // The sheet covers rows 2 to 10; the tray's front panel begins at row 8 + 2 = 10 and hides the
  // bottom edge.
  const int top = y + 2, w = 8, h = 9;
  fillRect(img, x, top, w, h, pal::white);
  frameRect(img, x, top, w, h, pal::paper.line);
  hline(img, x + 2, top + 2, 4, pal::paper.line);
  hline(img, x + 2, top + 4, 4, pal::paper.line);
  hline(img, x + 2, top + 6, 3, pal::paper.line);
}
