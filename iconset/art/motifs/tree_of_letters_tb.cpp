#include "tree_of_letters_tb.h"

#include "../grid.h"
#include "../palette.h"

namespace {

// The first letter at the top left and its two answers to its right, hung
// off one trunk: each letter has a row of body under the point of its flap,
// so that it reads as an envelope and not as a box with a mark, and
// background between it and the next, so the letters stay apart at 1x; the
// trunk meets each answer at its middle.
// clang-format off
const Grid kTree = {
    "KKKKKKK.........",
    "KLwwwLK.........",
    "KwLwLwK.........",
    "KwwLwwK.........",
    "KwwwwwK..KKKKKKK",
    "KKKKKKK..KLwwwLK",
    "...B.....KwLwLwK",
    "...BBBBBBKwwLwwK",
    "...B.....KwwwwwK",
    "...B.....KKKKKKK",
    "...B............",
    "...B.....KKKKKKK",
    "...B.....KLwwwLK",
    "...B.....KwLwLwK",
    "...BBBBBBKwwLwwK",
    ".........KwwwwwK",
    ".........KKKKKKK",
};
// clang-format on

// The two letters of a tree beside a tool have room for a row of body
// under the point of the flap: a V that ends on the bottom edge cuts the
// letter into three white corners, which at real size read as a mark on a
// box rather than an envelope.
// clang-format off
const Grid kSmallTree = {
    "KKKKKKK..",
    "KLwwwLK..",
    "KwLwLwK..",
    "KwwLwwK..",
    "KwwwwwK..",
    "KKKKKKK..",
    "B........",
    "B........",
    "B.KKKKKKK",
    "B.KLwwwLK",
    "BBKwLwLwK",
    "..KwwLwwK",
    "..KwwwwwK",
    "..KKKKKKK",
};
// clang-format on

// The letters' edges in the darkest grey, so white letters stand off the
// grey face, and the branches that join them in blue, the colour of the
// thread they show.
const Legend& treeLegend() {
  static const Legend legend = {
      {'K', pal::metal.line}, {'L', pal::paper.line}, {'w', pal::white}, {'p', pal::white}, {'B', pal::blue.base},
  };
  return legend;
}

}  // namespace

void paintTreeOfLettersTb(Image& img, int x, int y) { paintGrid(img, x, y, kTree, treeLegend(), "tree of letters"); }

void paintSmallTreeOfLettersTb(Image& img, int x, int y) {
  paintGrid(img, x, y, kSmallTree, treeLegend(), "small tree of letters");
}
