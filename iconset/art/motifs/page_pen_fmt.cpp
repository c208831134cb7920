#include "page_pen_fmt.h"

#include "grid.h"
#include "palette.h"

const Legend& pagePenInks() {
  static const Legend inks = {
      {'L', pal::paper.line}, {'w', pal::white},     {'s', pal::paper.shade}, {'i', pal::ink},   {'B', pal::blue.line},
      {'c', pal::blue.hi},    {'b', pal::blue.base}, {'m', pal::metal.hi},    {'k', pal::black},
  };
  return inks;
}

void paintPagePen(Image& img, int x, int y) {
  // The pen comes in over the page's right edge from outside and stops at
  // a written line, so its shaft lies on no text and the page keeps its
  // lines.
  // clang-format off
  static const Grid kPagePen = {
      "................",
      "...........BB...",
      "..........BcbB..",
      ".LLLLLLLLBcbB...",
      ".LwwwwwwBcbB....",
      ".LwiiiwBcbB.....",
      ".LwwwwBcbB......",
      ".LwwwBmmB.......",
      ".LwwBmBsL.......",
      ".LwikwwsL.......",
      ".LwwwwwsL.......",
      ".LwiiiisL.......",
      ".LssssssL.......",
      ".LLLLLLLL.......",
      "................",
  };
  // clang-format on
  paintGrid(img, x, y, kPagePen, pagePenInks(), "page_pen_fmt");
}
