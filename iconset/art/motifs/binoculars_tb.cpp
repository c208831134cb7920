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
// eyepiece, white round its lit upper and left side.  The eyepieces' tops,
// a glint at each barrel's lit shoulder, the bridge's core and the lenses'
// lit rims are white, so that greyed the pair keeps its barrels and lenses
// and is not a solid H.  No white runs down a barrel: a lit column there
// greyed into a slit, and each barrel read as a tag with '!'.
// clang-format off
const Grid kSmall = {
    "..KKK...KKK..",
    "..KWK...KWK..",
    ".KKKKK.KKKKK.",
    ".KWbsKKKWbsK.",
    ".KbbsKWKbbsK.",
    ".KbbsKKKbbsK.",
    "KKKKKK.KKKKKK",
    "KWWWcK.KWWWcK",
    "KWccCK.KWccCK",
    "KWcCCK.KWcCCK",
    ".KKKK...KKKK.",
};
// clang-format on

// The pair cut down to 10 columns for a button it shares with two other
// objects: an eyepiece with a white top on each barrel, the barrels apart
// above and below a short bridge with a white core, a white glint at each
// barrel's lit shoulder and, at the bottom, a lens round a white glint.
// Greyed, that white shows two barrels and their lenses; with the bridge
// across the barrels' whole top, the pair greyed into a solid H.
// clang-format off
const Grid kMini = {
    ".KKK..KKK.",
    ".KWK..KWK.",
    "KKKK..KKKK",
    "KWsKKKKWsK",
    "KbsKWWKbsK",
    "KbsKKKKbsK",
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
