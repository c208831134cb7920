#include "page_tb.h"

#include "../primitives.h"

namespace {
const int kFold = 3;  // the folded corner is a 3-pixel triangle
}

void paintPageTb(Image& img, int x, int y, int w, int h, const pal::Ramp& ramp) {
  const int corner = w - 1 - kFold;  // left column of the corner square
  for (int i = 0; i < h; ++i)
    for (int j = 0; j < w; ++j) {
      int d = j - corner;  // > i: cut off, == i: the fold's diagonal edge
      if (d > i && i <= kFold) continue;
      bool edge = i == 0 || j == 0 || i == h - 1 || j == w - 1;
      bool foldEdge = i <= kFold && (d == i || d == 0 || (i == kFold && d >= 0));
      // The lit top and left edge just inside the outline is pure white on
      // a tinted sheet too, so that a greyed button keeps the sheet's shape.
      Rgb c = (i == 1 || j == 1) ? pal::white : ramp.hi;
      if (edge || foldEdge)
        c = ramp.line;
      else if (i < kFold && d > 0)
        c = ramp.shade;
      img.set(x + j, y + i, c);
    }
}

void paintPageLinesTb(Image& img, int x, int y, int w, int h, Rgb ink) {
  for (int row = y + kFold + 2, n = 0; row < y + h - 2; row += 2, ++n)
    hline(img, x + 2, row, n % 3 == 2 ? w - 6 : w - 4, ink);
}
