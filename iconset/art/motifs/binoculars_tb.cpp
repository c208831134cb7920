#include "binoculars_tb.h"

#include "../grid.h"
#include "../palette.h"

namespace {

// Each barrel keeps a column of its lit side and one of its shade, and
// below the bridge the two stand a gap apart, so the pair does not close
// into one block at real size.
const Grid kLarge = {
    ".KKKKK.....KKKKK.",
    ".KhbsK.....KhbsK.",
    ".KhbsK.....KhbsK.",
    "KKsssKKKKKKKsssKK",
    "KhhbbshhhhhhhbbsK",
    "KhbbbsssssshbbbsK",
    "KhbbbsKKKKKhbbbsK",
    "KhbbbsK...KhbbbsK",
    "KhbbbsK...KhbbbsK",
    "KhbbbsK...KhbbbsK",
    "KhbbbsK...KhbbbsK",
    "KsssssK...KsssssK",
    "KcWcccK...KcWcccK",
    "KccCCCK...KccCCCK",
    ".KKKKK.....KKKKK.",
};

// Fourteen columns and ten rows: barrels three rows deep below the bridge
// and round lenses two rows deep, so that the pair stands up like the large
// one and which way up it stands (lenses at the bottom or at the top) shows
// at real size.  The narrow eyepieces keep clear of the ends of an arrow
// arching over the pair.
const Grid kSmall = {
    "..KKK....KKK..",
    "..KhK....KhK..",
    "KKKsKKKKKKsKKK",
    "KhhbshhhhhhbsK",
    "KhbbssssshbbsK",
    "KhbbsK..KhbbsK",
    "KssssK..KssssK",
    "KWccCK..KWccCK",
    "KcCCCK..KcCCCK",
    ".KKKK....KKKK.",
};

// Twelve columns, for the corner of a picture of three things: the same
// pair with each barrel three pixels across inside its outline.
const Grid kCompact = {
    ".KKK....KKK.",
    ".KhK....KhK.",
    "KKsKKKKKKsKK",
    "KhbshhhhhbsK",
    "KhbssssshbsK",
    "KKKKK..KKKKK",
    "KWcCK..KWcCK",
    "KcCCK..KcCCK",
    ".KKK....KKK.",
};

// Eight columns: two barrels side by side under one bridge, for a picture
// that shares the button with a second object.  The barrels stand as tall as
// the large pair's, with the eyepieces above and the lenses below, so that
// narrow as it is the pair keeps the shape of binoculars at real size.
const Grid kNarrow = {
    "KKK..KKK",
    "KhK..KhK",
    "KsKKKKsK",
    "KhbshbsK",
    "KhbshbsK",
    "KhbshbsK",
    "KhbshbsK",
    "KhbshbsK",
    "KhbshbsK",
    "KhbshbsK",
    "KssssssK",
    "KWcCWcCK",
    "KcCCcCCK",
    "KcCKKcCK",
    ".KK..KK.",
};

const Legend& binocularsLegend() {
  static const Legend legend = {
      {'K', pal::blueLight.line}, {'h', pal::blueLight.hi}, {'b', pal::blueLight.base},
      {'s', pal::blueLight.shade}, {'c', pal::cyan.base},        {'C', pal::cyan.shade},
      {'W', pal::white},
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

void paintCompactBinocularsTb(Image& img, int x, int y) {
  paintGrid(img, x, y, kCompact, binocularsLegend(), "binoculars_tb compact");
}
