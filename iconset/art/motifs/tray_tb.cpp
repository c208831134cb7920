#include "tray_tb.h"

#include "../primitives.h"

void paintTrayTb(Image& img, int x, int y, int w, const pal::Ramp& ramp, Rgb lit) {
  // The walls: two steps out from the front panel on each side.
  vline(img, x, y, 7, ramp.line);
  vline(img, x + w - 1, y, 7, ramp.line);
  img.set(x + 1, y, ramp.line);
  img.set(x + w - 2, y, ramp.line);
  vline(img, x + 1, y + 1, 5, lit);
  vline(img, x + w - 2, y + 1, 5, ramp.shade);
  img.set(x + 2, y + 1, ramp.line);
  img.set(x + w - 3, y + 1, ramp.line);
  // The front panel.
  hline(img, x + 2, y + 2, w - 4, ramp.line);
  hline(img, x + 2, y + 3, w - 4, lit);
  hline(img, x + 2, y + 4, w - 4, ramp.base);
  hline(img, x + 2, y + 5, w - 4, ramp.shade);
  hline(img, x, y + 6, w, ramp.line);
}

void paintFlatTrayTb(Image& img, int x, int y, int w, const pal::Ramp& ramp) {
  vline(img, x, y, 6, ramp.line);
  vline(img, x + w - 1, y, 6, ramp.line);
  img.set(x + 1, y, ramp.line);
  img.set(x + w - 2, y, ramp.line);
  vline(img, x + 1, y + 1, 4, pal::white);
  vline(img, x + w - 2, y + 1, 4, ramp.shade);
  img.set(x + 2, y + 1, ramp.line);
  img.set(x + w - 3, y + 1, ramp.line);
  hline(img, x + 2, y + 2, w - 4, ramp.line);
  hline(img, x + 2, y + 3, w - 4, pal::white);
  hline(img, x + 2, y + 4, w - 4, ramp.base);
  hline(img, x, y + 5, w, ramp.line);
}
