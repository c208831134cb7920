#include "binoculars16.h"

#include "../grid.h"
#include "../palette.h"
#include "../primitives.h"

namespace {

const Grid kBinoculars = {
    "................",
    "................",
    "..KKKK....KKKK..",
    "..KhsK....KhsK..",
    ".KKKKKKKKKKKKKK.",
    ".KhbbsKhsKhbbsK.",
    ".KhbbsKKKKhbbsK.",
    ".KhbbsK..KhbbsK.",
    ".KhbbsK..KhbbsK.",
    ".KKKKKK..KKKKKK.",
    ".KWcccK..KWcccK.",
    ".KccCCK..KccCCK.",
    "..KKKK....KKKK..",
    "................",
    "................",
    "................",
};

}  // namespace

void paintBinoculars16(Image& img, int x, int y, bool lit) {
  const Legend legend = {
      {'K', pal::navy.line},
      {'h', pal::navy.hi},
      {'b', pal::navy.base},
      {'s', pal::navy.shade},
      {'c', lit ? pal::sparkle : pal::cyan.base},
      {'C', lit ? pal::gold.base : pal::cyan.shade},
      {'W', pal::white},
  };
  // The navy pair gets the toolbars' light rim on its lit side (inside the
  // cell's margin), before the star, so it shows on a dark list too.
  const Rgb line[] = {pal::navy.line};
  if (!lit) {
    paintGrid(img, x, y, kBinoculars, legend, "binoculars16");
    lightRim(img, x + 1, y + 1, 14, 14, pal::magentaKey, line, 1, pal::metal.hi);
    return;
  }
  // Lenses of the same colour as the star would leave the pair told apart
  // only by their glass; a star over the bridge, with the binoculars set two
  // rows lower to make room, shows the change at a glance.
  paintGrid(img, x, y + 2, kBinoculars, legend, "binoculars16 lit");
  // No rim over the eyepieces here: with the star it would close the gap
  // between them into a pocket.
  lightRim(img, x + 1, y + 4, 14, 11, pal::magentaKey, line, 1, pal::metal.hi);
  const Grid kStar = {
      "..G..",
      "GYWYG",
      "..G..",
  };
  paintGrid(img, x + 5, y + 1, kStar, {{'G', pal::gold.shade}, {'Y', pal::sparkle}, {'W', pal::white}},
            "binoculars16 star");
}
