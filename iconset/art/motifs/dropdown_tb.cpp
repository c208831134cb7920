#include "dropdown_tb.h"

#include "grid.h"
#include "palette.h"
#include "primitives.h"

void paintDropDown(Image& img, int x, int y, Rgb background) {
  static const Grid kTriangle = {
      "kkkkk",
      ".kkk.",
      "..k..",
  };
  paintGrid(img, x, y, kTriangle, {{'k', pal::black}}, "dropdown_tb");
  const Rgb dark[] = {pal::black};
  lightHalo(img, x - 1, y - 1, 7, 5, background, dark, 1, pal::white);
}
