#include "page_pen_fmt.h"

#include "grid.h"
#include "palette.h"

void paintPagePen(Image& img, int x, int y) {
  // The pen lies across the text so the page still shows its folded corner
  // and its lines.  The page is nine pixels wide, narrow enough that a
  // button can set a bold arrow beside it with a gap between them.
  static const Grid kPagePen = {
      "................",
      ".LLLLLL....BB...",
      ".LwwwwLL..BcbB..",
      ".LwiiwLwLBcbB...",
      ".LwwwwLLBcbB....",
      ".LwiiiiBcbB.....",
      ".LwwwwBcbB......",
      ".LwiiBcbBL......",
      ".LwwBmmBsL......",
      ".LwBmBiisL......",
      ".LwkBwwwsL......",
      ".LwiiiiwsL......",
      ".LsssssssL......",
      ".LLLLLLLLL......",
      "................",
  };
  static const Legend kLegend = {
      {'L', pal::paper.line}, {'w', pal::white},       {'s', pal::paper.shade}, {'i', pal::ink},
      {'B', pal::blue.line},  {'c', pal::blue.hi},     {'b', pal::blue.base},   {'m', pal::metal.hi},
      {'k', pal::black},
  };
  paintGrid(img, x, y, kPagePen, kLegend, "page_pen_fmt");
}
