/*
 * Paints the back sheet first; the front one, shifted by (6, 4), then covers part of it.
 */
#include "two_pages_tb.h"

#include "../palette.h"
#include "page_tb.h"

void paintTwoPagesTb(Image& img, int x, int y) {
  paintPageTb(img, x, y, 10, 12, pal::paper);
  paintPageLinesTb(img, x, y, 10, 12, pal::metal.shade);
  paintPageTb(img, x + 6, y + 4, 10, 12, pal::paper);
  paintPageLinesTb(img, x + 6, y + 4, 10, 12, pal::blue.base);
}
