#include "palette.h"

namespace pal {

const Rgb standard16[16] = {
    rgb(0, 0, 0),       rgb(128, 0, 0),   rgb(0, 128, 0),   rgb(128, 128, 0),
    rgb(0, 0, 128),     rgb(128, 0, 128), rgb(0, 128, 128), rgb(128, 128, 128),
    rgb(192, 192, 192), rgb(255, 0, 0),   rgb(0, 255, 0),   rgb(255, 255, 0),
    rgb(0, 0, 255),     rgb(255, 0, 255), rgb(0, 255, 255), rgb(255, 255, 255),
};

namespace {
const Ramp kRamps[] = {paper, metal, blue, navy, cyan, teal, green, yellow, orange,
                       red,   pink,  purple, brown, skin, gold, mint, glow};
const Rgb kLoose[] = {black, ink, white, sparkle};
}  // namespace

const Ramp* ramps() { return kRamps; }
int rampCount() { return int(sizeof kRamps / sizeof kRamps[0]); }
const Rgb* looseColours() { return kLoose; }
int looseColourCount() { return int(sizeof kLoose / sizeof kLoose[0]); }

Rgb greyed(Rgb c) {
  int luma = (299 * c.r + 587 * c.g + 114 * c.b + 500) / 1000;
  if (luma < 64) return rgb(128, 128, 128);  // outlines and dark strokes
  int v = 136 + (luma * (224 - 136)) / 255;
  if (v == 192) v = 196;  // never the toolbar face
  return rgb(v, v, v);
}

}  // namespace pal
