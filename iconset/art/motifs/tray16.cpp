#include "tray16.h"

#include "../primitives.h"

void paintTray16(Image& img, int x, int y, const pal::Ramp& ramp) {
  const int w = 14;
  x += 1;
  y += kTray16Top;
  // The walls: two steps out from the front panel on each side.
  vline(img, x, y, 7, ramp.line);
  vline(img, x + w - 1, y, 7, ramp.line);
  img.set(x + 1, y, ramp.line);
  img.set(x + w - 2, y, ramp.line);
  vline(img, x + 1, y + 1, 5, ramp.hi);
  vline(img, x + w - 2, y + 1, 5, ramp.shade);
  img.set(x + 2, y + 1, ramp.line);
  img.set(x + w - 3, y + 1, ramp.line);
  // The front panel.
  hline(img, x + 2, y + 2, w - 4, ramp.line);
  hline(img, x + 2, y + 3, w - 4, ramp.hi);
  hline(img, x + 2, y + 4, w - 4, ramp.base);
  hline(img, x + 2, y + 5, w - 4, ramp.shade);
  hline(img, x, y + 6, w, ramp.line);
}

void paintTraySheet16(Image& img, int x, int y) {
  const int top = y + 3, w = 8, h = 9;
  fillRect(img, x, top, w, h, pal::white);
  frameRect(img, x, top, w, h, pal::paper.line);
  hline(img, x + 2, top + 2, 4, pal::paper.line);
  hline(img, x + 2, top + 4, 4, pal::paper.line);
  hline(img, x + 2, top + 6, 3, pal::paper.line);
}
