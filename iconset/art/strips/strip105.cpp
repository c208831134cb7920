// How to draw, review and write a strip: iconset/art/README.md.
#include "../grid.h"
#include "../motifs/book16.h"
#include "../strips.h"

namespace {

// A small head in profile looking left, the larger heads' drawing cut
// down: hair L outline, h lit, H base; o skin outline, l lit, p skin, e eye,
// the mouth in the skin's outline.  The hair is a cap over the top and the
// back, so that most of the head is face and both faces read at 1x.  The hair has no shade step, so that two
// heads stay within the cell's colour budget.
// clang-format off
const Grid kSmallHead = {
    "..LLLLL..",
    ".LhhhhHL.",
    "LhHHHHHHL",
    "ollllHHHL",
    "olepppHHL",
    "oppppppHL",
    ".ooppppL.",
    "..opppo..",
    "...ooo...",
};
// clang-format on

Legend headLegend(const pal::Ramp& hair) {
  return {
      {'L', hair.line},    {'h', hair.hi},        {'H', hair.base}, {'o', pal::skin.line},
      {'l', pal::skin.hi}, {'p', pal::skin.base}, {'e', pal::ink},
  };
}

// Two people, one behind the other: the dark-haired one further back and
// higher, the teal-haired one in front and to the right, its hair hiding
// the other's neck so that both faces show.
void paintTwoHeads(Image& img, int x, int y) {
  paintGrid(img, x + 1, y + 1, kSmallHead, headLegend(pal::navy), "small head, back");
  paintGrid(img, x + 6, y + 6, kSmallHead, headLegend(pal::teal), "small head, front");
}

}  // namespace

void drawStrip105(Image& strip) {
  const StripSpec& spec = *findStrip(105);
  auto at = [&](int cell) { return cellLeft(spec, cell); };
  paintBook16(strip, at(0), 0, pal::blue, false, false);
  paintBook16(strip, at(1), 0, pal::blue, true, false);
  paintBook16(strip, at(2), 0, pal::green, false, true);
  paintBook16(strip, at(3), 0, pal::green, true, true);
  paintTwoHeads(strip, at(4), 0);
  paintTwoHeads(strip, at(5), 0);
}
