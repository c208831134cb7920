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
// a second object, with the large pair's features: an eyepiece on each
// barrel, narrower than the barrel, a solid bridge between the barrels at
// mid height and, at the bottom, a round objective lens wider than the
// eyepiece, a ring round a white centre.  The eyepieces' tops and the
// bridge's core are white, so that greyed the pair keeps its eyepieces and
// bridge and is not a blob.  No white runs down a barrel: a lit column
// there greyed into a slit, and each barrel read as a tag with '!'.
// clang-format off
const Grid kSmall = {
    "..KKK...KKK..",
    "..KWK...KWK..",
    ".KKKKK.KKKKK.",
    ".KbbsKKKbbsK.",
    ".KbbsKWKbbsK.",
    ".KbbsKKKbbsK.",
    "KKKKKK.KKKKKK",
    "KccccK.KccccK",
    "KcWWcK.KcWWcK",
    "KcWWCK.KcWWCK",
    ".KKKK...KKKK.",
};
// clang-format on

// The pair cut down to 10 columns for a button it shares with two other
// objects, as tall as the large pair's shape allows there: an eyepiece with
// a white top on each barrel, a bridge with a white core, long barrels and,
// at the bottom, a lens round a white glint.  Greyed, the white of the
// eyepieces, the bridge and the lenses keeps the pair's parts apart; with
// barrels all ink, the pair greyed into a block beside its neighbours.
// clang-format off
const Grid kMini = {
    ".KKK..KKK.",
    ".KWK..KWK.",
    "KKKKKKKKKK",
    "KbsKWWKbsK",
    "KbsKKKKbsK",
    "KbsK..KbsK",
    "KbsK..KbsK",
    "KKKK..KKKK",
    "KWWK..KWWK",
    "KWcK..KWcK",
    ".KK....KK.",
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

void paintMiniBinocularsTb(Image& img, int x, int y) {
  paintGrid(img, x, y, kMini, binocularsLegend(), "binoculars_tb mini");
}
