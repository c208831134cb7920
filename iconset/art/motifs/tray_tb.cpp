#include "tray_tb.h"

#include "../primitives.h"

namespace {

// The walls two steps out from the front panel on each side, then the
// front panel: its outline, lit row and body, and in a tray of full height
// its shade row; the flat tray goes without that row.
void paintTray(Image& img, int x, int y, int w, const pal::Ramp& ramp, Rgb lit, int height) {
  vline(img, x, y, height, ramp.line);
  vline(img, x + w - 1, y, height, ramp.line);
  img.set(x + 1, y, ramp.line);
  img.set(x + w - 2, y, ramp.line);
  vline(img, x + 1, y + 1, height - 2, lit);
  vline(img, x + w - 2, y + 1, height - 2, ramp.shade);
  img.set(x + 2, y + 1, ramp.line);
  img.set(x + w - 3, y + 1, ramp.line);
  hline(img, x + 2, y + 2, w - 4, ramp.line);
  hline(img, x + 2, y + 3, w - 4, lit);
  hline(img, x + 2, y + 4, w - 4, ramp.base);
  if (height == kTrayTbHeight) hline(img, x + 2, y + 5, w - 4, ramp.shade);
  hline(img, x, y + height - 1, w, ramp.line);
}

}  // namespace

void paintTrayTb(Image& img, int x, int y, int w, const pal::Ramp& ramp, Rgb lit) {
  paintTray(img, x, y, w, ramp, lit, kTrayTbHeight);
}

void paintFlatTrayTb(Image& img, int x, int y, int w, const pal::Ramp& ramp) {
  paintTray(img, x, y, w, ramp, pal::white, kFlatTrayTbHeight);
}
