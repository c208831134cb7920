#include "palette.h"

namespace pal {

const Rgb standard16[16] = {
    rgb(0, 0, 0),     rgb(128, 0, 0),     rgb(0, 128, 0),     rgb(128, 128, 0),   rgb(0, 0, 128), rgb(128, 0, 128),
    rgb(0, 128, 128), rgb(128, 128, 128), rgb(192, 192, 192), rgb(255, 0, 0),     rgb(0, 255, 0), rgb(255, 255, 0),
    rgb(0, 0, 255),   rgb(255, 0, 255),   rgb(0, 255, 255),   rgb(255, 255, 255),
};

namespace {
const Ramp kRamps[] = {paper, metal, blue,   navy,  cyan, teal, green, yellow, orange,
                       red,   pink,  purple, brown, skin, gold, mint,  glow};
const Rgb kLoose[] = {black, ink, white, sparkle};
}  // namespace

const Ramp* ramps() { return kRamps; }
int rampCount() { return int(sizeof kRamps / sizeof kRamps[0]); }
const Rgb* looseColours() { return kLoose; }
int looseColourCount() { return int(sizeof kLoose / sizeof kLoose[0]); }

Rgb greyed(Rgb c) {
  int luma = (299 * c.r + 587 * c.g + 114 * c.b + 500) / 1000;
  // Dark colours (outlines, text lines, marks, seals) become the dark
  // greys 72 to 127 and light ones (paper, bodies) 136 to 240, so that the
  // marks of a greyed picture stay about 110 levels from the pale paper
  // they sit on, and the paper itself stands off a grey toolbar.
  int v = luma < 128 ? 72 + (luma * 7) / 16 : 136 + ((luma - 128) * 104) / 127;
  if (v == 192) v = 196;  // never the toolbar face
  return rgb(v, v, v);
}

}  // namespace pal
