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

// At this size the flap is one shallow V in the outline's ink, from the top
// corners to a point in the middle over two rows of white body: a steeper V
// of paper line, etched on a greyed button, read as a box crossed from
// corner to corner.
// clang-format off
const Grid kSmallLetter = {
    "KKKKKKK",
    "KLwwwLK",
    "KpLLLpK",
    "KpppppK",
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
