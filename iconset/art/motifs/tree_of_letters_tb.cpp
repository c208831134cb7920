#include "tree_of_letters_tb.h"

#include "../grid.h"
#include "../palette.h"

namespace {

// The first letter at the top left and its two answers to its right, hung
// off one trunk.  Each letter's flap is one shallow V in the outline's ink,
// from the top corners to a point in the middle, over two rows of white
// body: a steep V there, etched on a greyed button, crossed the letter from
// corner to corner and read as a box with an X.  Background between the
// letters keeps them apart at 1x; the trunk meets each answer at its middle.
// clang-format off
const Grid kTree = {
    "KKKKKKK.........",
    "KVwwwVK.........",
    "KwVVVwK.........",
    "KwwwwwK.........",
    "KwwwwwK..KKKKKKK",
    "KKKKKKK..KVwwwVK",
    "...B.....KwVVVwK",
    "...BBBBBBKwwwwwK",
    "...B.....KwwwwwK",
    "...B.....KKKKKKK",
    "...B............",
    "...B.....KKKKKKK",
    "...B.....KVwwwVK",
    "...B.....KwVVVwK",
    "...BBBBBBKwwwwwK",
    ".........KwwwwwK",
    ".........KKKKKKK",
};
// clang-format on

// The two letters of a tree beside a tool, with the same shallow flap and
// two rows of white body under its point.
// clang-format off
const Grid kSmallTree = {
    "KKKKKKK..",
    "KVwwwVK..",
    "KwVVVwK..",
    "KwwwwwK..",
    "KwwwwwK..",
    "KKKKKKK..",
    "B........",
    "B........",
    "B.KKKKKKK",
    "B.KVwwwVK",
    "BBKwVVVwK",
    "..KwwwwwK",
    "..KwwwwwK",
    "..KKKKKKK",
};
// clang-format on

// The letters' edges in the darkest grey, so white letters stand off the
// grey face, and the branches that join them in blue, the colour of the
// thread they show.
const Legend& treeLegend() {
  static const Legend legend = {
      {'K', pal::metal.line}, {'V', pal::metal.line}, {'w', pal::white}, {'p', pal::white}, {'B', pal::blue.base},
  };
  return legend;
}

}  // namespace

void paintTreeOfLettersTb(Image& img, int x, int y) { paintGrid(img, x, y, kTree, treeLegend(), "tree of letters"); }

void paintSmallTreeOfLettersTb(Image& img, int x, int y) {
  paintGrid(img, x, y, kSmallTree, treeLegend(), "small tree of letters");
}
