#include "binoculars_tb.h"

#include "../grid.h"
#include "../palette.h"

namespace {

const Grid kLarge = {
    ".KKKKK....KKKKK.",
    ".KhbsK....KhbsK.",
    ".KKKKK....KKKKK.",
    "KhhbbsKKKKhhbbsK",
    "KhbbbsKhbKhbbbsK",
    "KhbbbsKKKKhbbbsK",
    "KhbbbsK..KhbbbsK",
    "KhbbbsK..KhbbbsK",
    "KhbbbsK..KhbbbsK",
    "KKKKKKK..KKKKKKK",
    "KcWcccK..KcWcccK",
    "KcccCCK..KcccCCK",
    ".KKKKK....KKKKK.",
};

// The lenses two rows deep, so that which way up the pair stands (lenses
// at the bottom or at the top) shows at real size.
const Grid kSmall = {
    ".KKK...KKK.",
    ".KhK...KhK.",
    "KKKKKKKKKKK",
    "KhbsKhKhbsK",
    "KhbsKKKhbsK",
    "KKKKK.KKKKK",
    "KWccK.KWccK",
    "KcCCK.KcCCK",
    ".KKK...KKK.",
};

// Eight columns: two barrels side by side under one bridge, for a picture
// that shares the button with a second object.  The barrels stand as tall as
// the large pair's, with the eyepieces above and the lenses below, so that
// narrow as it is the pair keeps the shape of binoculars at real size.
const Grid kNarrow = {
    ".KKK.KKK",
    ".KhK.KhK",
    ".KKK.KKK",
    "KKKKKKKK",
    "KhbKKhbK",
    "KhbKKhbK",
    "KhbKKhbK",
    "KhbKKhbK",
    "KhsKKhsK",
    "KKKKKKKK",
    "KWcKKWcK",
    "KcCKKcCK",
    "KKKKKKKK",
};

const Legend& binocularsLegend() {
  static const Legend legend = {
      {'K', pal::navy.line}, {'h', pal::navy.hi}, {'b', pal::navy.base}, {'s', pal::navy.shade},
      {'c', pal::cyan.base}, {'C', pal::cyan.shade}, {'W', pal::white},
  };
  return legend;
}

}  // namespace

void paintBinocularsTb(Image& img, int x, int y) {
  paintGrid(img, x, y, kLarge, binocularsLegend(), "binoculars_tb");
}

void paintSmallBinocularsTb(Image& img, int x, int y, bool upsideDown) {
  if (upsideDown)
    paintGrid(img, x, y, Grid(kSmall.rbegin(), kSmall.rend()), binocularsLegend(), "binoculars_tb small");
  else
    paintGrid(img, x, y, kSmall, binocularsLegend(), "binoculars_tb small");
}

void paintNarrowBinocularsTb(Image& img, int x, int y) {
  paintGrid(img, x, y, kNarrow, binocularsLegend(), "binoculars_tb narrow");
}
