#include "tray16.h"

#include "../primitives.h"
#include "tray_tb.h"

void paintTray16(Image& img, int x, int y, const pal::Ramp& ramp) {
  // The toolbar's tray at the width of a small cell.
  paintTrayTb(img, x + 1, y + kTray16Top, 14, ramp, ramp.hi);
}

void paintTraySheet16(Image& img, int x, int y) {
  const int top = y + 2, w = 8, h = 9;
  fillRect(img, x, top, w, h, pal::white);
  frameRect(img, x, top, w, h, pal::paper.line);
  hline(img, x + 2, top + 2, 4, pal::paper.line);
  hline(img, x + 2, top + 4, 4, pal::paper.line);
  hline(img, x + 2, top + 6, 3, pal::paper.line);
}
