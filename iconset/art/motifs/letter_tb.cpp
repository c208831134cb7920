#include "letter_tb.h"

#include "../grid.h"
#include "../palette.h"

namespace {

// Flap and body are both pure white paper, the V of the flap drawn in the
// paper's dark line, so that a greyed button keeps the letter's face and
// its V open and the letter stays apart from what stands behind it.
// clang-format off
const Grid kLetter = {
    "KKKKKKKKKKKK",
    "KLwwwwwwwwLK",
    "KpLwwwwwwLpK",
    "KppLwwwwLppK",
    "KpppLwwLpppK",
    "KppppLLppppK",
    "KppppppppppK",
    "KssssssssssK",
    "KKKKKKKKKKKK",
};
// clang-format on

// At this size the V runs from the top corners down to a point over one
// row of body: ending on the bottom edge, it cuts the letter into three
// white corners, which read as a mark on a box; shallower, the letter reads
// as a plain box.
// clang-format off
const Grid kSmallLetter = {
    "KKKKKKK",
    "KLwwwLK",
    "KpLwLpK",
    "KppLppK",
    "KpppppK",
    "KKKKKKK",
};
// clang-format on

const Legend& letterLegend() {
  static const Legend legend = {
      {'K', pal::paper.line}, {'L', pal::paper.line}, {'w', pal::white}, {'p', pal::white}, {'s', pal::paper.shade},
  };
  return legend;
}

}  // namespace

void paintLetterTb(Image& img, int x, int y) { paintGrid(img, x, y, kLetter, letterLegend(), "letter_tb"); }

void paintSmallLetterTb(Image& img, int x, int y) {
  paintGrid(img, x, y, kSmallLetter, letterLegend(), "letter_tb small");
}
