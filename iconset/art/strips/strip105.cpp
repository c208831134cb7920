// How to draw, review and write a strip: iconset/art/README.md.
#include "../grid.h"
#include "../motifs/book16.h"
#include "../strips.h"

namespace {

// A small head in profile looking left: hair L outline, H base, S shade;
// o skin outline, p skin, s skin shade, e eye, m mouth.  No highlights: two
// heads share the cell's colour budget.
const Grid kSmallHead = {
    "...LLLLL..",
    "..LHHHHHL.",
    ".LHHHHHHSL",
    ".LHHHHHHSL",
    ".opHHHHHSL",
    "opeppHHHSL",
    "opppppHSL.",
    ".ompppsSL.",
    "..opppsL..",
    "...oopso..",
    "....oso...",
};

Legend headLegend(const pal::Ramp& hair) {
  return {
      {'L', hair.line},      {'H', hair.base}, {'S', hair.shade}, {'o', pal::skin.line},
      {'p', pal::skin.base}, {'s', pal::skin.shade}, {'e', pal::ink},  {'m', pal::red.shade},
  };
}

// Two people, one behind the other: the dark-haired one further back and
// higher, the teal-haired one in front and to the right, its hair hiding
// the other's neck so that both faces show.
void paintTwoHeads(Image& img, int x, int y) {
  paintGrid(img, x + 1, y + 0, kSmallHead, headLegend(pal::navy), "small head, back");
  paintGrid(img, x + 5, y + 5, kSmallHead, headLegend(pal::teal), "small head, front");
}

}  // namespace

void drawStrip105(Image& strip) {
  paintBook16(strip, 0, 0, pal::blue, false, false);
  paintBook16(strip, 16, 0, pal::blue, true, false);
  paintBook16(strip, 32, 0, pal::green, false, true);
  paintBook16(strip, 48, 0, pal::green, true, true);
  paintTwoHeads(strip, 64, 0);
  paintTwoHeads(strip, 80, 0);
}
