/*
 * Stamps a triangle from a grid, then rims it against the caller's background.
 */
#include "dropdown_tb.h"

#include "grid.h"
#include "palette.h"
#include "primitives.h"

void paintDropDown(Image& img, int x, int y, Rgb background) {
  // clang-format off
  static const Grid kTriangle = {
      "kkkkk",
      ".kkk.",
      "..k..",
  };
  // clang-format on
  paintGrid(img, x, y, kTriangle, {{'k', pal::black}}, "dropdown_tb");
  // Must stay the legend's 'k' colour, which the halo goes round.
  const Rgb dark[] = {pal::black};
  lightHalo(img, x - 1, y - 1, 7, 5, background, dark, 1, pal::white);
}
