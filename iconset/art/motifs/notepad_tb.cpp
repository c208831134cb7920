/*
 * Paints the pad in layers, later calls overwriting earlier ones, so their order matters.
 */
#include "notepad_tb.h"

#include "../primitives.h"

void paintNotepadTb(Image& img, int x, int y, const pal::Ramp& ramp, Rgb page) {
  const int w = kNotepadTbWidth, h = kNotepadTbHeight;
  fillRect(img, x, y + 1, w, h - 1, page);
  fillRect(img, x, y + 1, w, 3, ramp.base);  // the binding
  hline(img, x + 1, y + 2, w - 2, pal::white);
  frameRect(img, x, y + 1, w, h - 1, ramp.line);
  hline(img, x, y + 4, w, ramp.line);
  // With h = 14 the rules fall on rows y + 6, y + 8 and y + 10.
  for (int row = y + 6; row < y + h - 2; row += 2) hline(img, x + 2, row, w - 5, ramp.shade);
  for (int col = x + 2; col < x + w - 1; col += 2) vline(img, col, y, 3, ramp.line);  // spiral
}
