#include "dropdown_tb.h"

#include "grid.h"
#include "palette.h"

void paintDropDown(Image& img, int x, int y) {
  static const Grid kTriangle = {
      "kkkkk",
      ".kkk.",
      "..k..",
  };
  paintGrid(img, x, y, kTriangle, {{'k', pal::black}}, "dropdown_tb");
}
