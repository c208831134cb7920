#include "binoculars16.h"

#include "../grid.h"
#include "../palette.h"
#include "../primitives.h"
#include "sparkle16.h"

namespace {

// clang-format off
const Grid kBinoculars = {
    "................",
    "................",
    "..KKKK....KKKK..",
    "..KhsK....KhsK..",
    ".KKhsKKKKKKhsKK.",
    ".KhbbshhhhhbbsK.",
    ".KhbbsKKKKhbbsK.",
    ".KhbbsK..KhbbsK.",
    ".KhbbsK..KhbbsK.",
    ".KssssK..KssssK.",
    ".KWcccK..KWcccK.",
    ".KccCCK..KccCCK.",
    "..KKKK....KKKK..",
    "................",
    "................",
    "................",
};
// clang-format on

}  // namespace

void paintBinoculars16(Image& img, int x, int y, bool lit) {
  const Legend legend = {
      {'K', pal::blueLight.line},
      {'h', pal::blueLight.hi},
      {'b', pal::blueLight.base},
      {'s', pal::blueLight.shade},
      {'c', lit ? pal::sparkle : pal::cyan.base},
      {'C', lit ? pal::gold.base : pal::cyan.shade},
      {'W', pal::white},
  };
  // The pair's dark outline gets the toolbars' light rim on its lit side
  // (inside the cell's margin), before the star, as the blue trays' does.
  const Rgb line[] = {pal::blue.line};
  if (!lit) {
    paintGrid(img, x, y, kBinoculars, legend, "binoculars16");
    lightRim(img, x + 1, y + 1, 14, 14, pal::magentaKey, line, 1, pal::metal.hi);
    return;
  }
  // Lenses of the same colour as the star would leave the pair told apart
  // only by their glass; a star over the bridge, with the binoculars a row
  // shorter in the barrel and set three rows lower to make room, shows the
  // change at a glance.
  paintGrid(img, x, y + 3, withoutRow(kBinoculars, 8), legend, "binoculars16 lit");
  // No rim beside the eyepieces here: with the star above them it would
  // close the gap between them into a pocket.
  lightRim(img, x + 1, y + 7, 14, 8, pal::magentaKey, line, 1, pal::metal.hi);
  paintListSparkle16(img, x + 5, y + 1);
}
