#include "binoculars_tb.h"

#include "../grid.h"
#include "../palette.h"

namespace {

// Each barrel keeps a column of its lit side and one of its shade, and
// below the bridge the two stand a gap apart, so the pair does not close
// into one block at real size.
// clang-format off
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
// clang-format on

// The large pair made smaller for the pictures that share the button with
// a second object: the same eyepieces, barrels and round lenses, each barrel
// three pixels across with two of background between them all the way
// down, joined only by a bridge one pixel thick, so that at real size and
// greyed the pair shows two barrels apart and cannot close into the shape
// of a telephone's handset.
// clang-format off
const Grid kSmall = {
    ".KKK....KKK.",
    ".KhK....KhK.",
    "KKhKK..KKhKK",
    "KhbsKKKKhbsK",
    "KhbsK..KhbsK",
    "KhbsK..KhbsK",
    "KhbsK..KhbsK",
    "KKKKK..KKKKK",
    "KWccK..KWccK",
    "KcCCK..KcCCK",
    ".KKK....KKK.",
};
// clang-format on

const Legend& binocularsLegend() {
  static const Legend legend = {
      {'K', pal::blueLight.line}, {'h', pal::white},      {'b', pal::blueLight.base}, {'s', pal::blueLight.shade},
      {'c', pal::cyan.base},      {'C', pal::cyan.shade}, {'W', pal::white},
  };
  return legend;
}

}  // namespace

void paintBinocularsTb(Image& img, int x, int y) { paintGrid(img, x, y, kLarge, binocularsLegend(), "binoculars_tb"); }

void paintSmallBinocularsTb(Image& img, int x, int y, bool upsideDown) {
  if (upsideDown)
    paintGrid(img, x, y, Grid(kSmall.rbegin(), kSmall.rend()), binocularsLegend(), "binoculars_tb small");
  else
    paintGrid(img, x, y, kSmall, binocularsLegend(), "binoculars_tb small");
}
