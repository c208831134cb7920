#include "page_pen_fmt.h"

#include "grid.h"
#include "palette.h"

void paintPagePen(Image& img, int x, int y) {
  // The pen lies across the text so the page still shows its folded corner
  // and at least four lines.
  static const Grid kPagePen = {
      "................",
      ".LLLLLLL....BB..",
      ".LwwwwwLL..BcbB.",
      ".LwiiiwLwLBcbB..",
      ".LwwwwwLLBcbB...",
      ".LwiiiiiBcbB....",
      ".LwwwwwBcbB.....",
      ".LwiiiBcbBL.....",
      ".LwwwBmmBsL.....",
      ".LwiBmBiisL.....",
      ".LwwkBwwwsL.....",
      ".LwiiiiwwsL.....",
      ".LssssssssL.....",
      ".LLLLLLLLLL.....",
      "................",
  };
  static const Legend kLegend = {
      {'L', pal::paper.line}, {'w', pal::white},       {'s', pal::paper.shade}, {'i', pal::ink},
      {'B', pal::blue.line},  {'c', pal::blue.hi},     {'b', pal::blue.base},   {'m', pal::metal.hi},
      {'k', pal::black},
  };
  paintGrid(img, x, y, kPagePen, kLegend, "page_pen_fmt");
}
