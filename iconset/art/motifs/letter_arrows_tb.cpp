#include "letter_arrows_tb.h"

#include "../grid.h"
#include "../palette.h"
#include "letter_tb.h"
#include "material_legend.h"

namespace {

// Two straight arrows of the same size side by side over the letter, one
// pointing back and one pointing out, each with a head seven rows tall:
// two clean signs instead of a bent arrow and a pair of small ones.
// clang-format off
const Grid kBack = {
    "...K....",
    "..KK....",
    ".KhKKKKK",
    "KhbhhhhK",
    ".KsKKKKK",
    "..KK....",
    "...K....",
};
// clang-format on

// clang-format off
const Grid kOut = {
    "....K...",
    "....KK..",
    "KKKKKhK.",
    "KhhhhbbK",
    "KKKKKsK.",
    "....KK..",
    "....K...",
};
// clang-format on

}  // namespace

void paintLetterArrowsTb(Image& img, int x, int y) {
  paintGrid(img, x - 1, y, kBack, materialLegend(pal::red), "letter arrows, back");
  paintGrid(img, x + 9, y, kOut, materialLegend(pal::blue), "letter arrows, out");
  paintLetterTb(img, x + 2, y + 8);
}
