#include "sparkle16.h"

#include "../grid.h"
#include "../palette.h"

namespace {

// The toolbar star's colours on a cross as tall as the few rows a small
// picture leaves free allow: the gold ring keeps the pale arms from
// melting into white paper, and the arms and core carry it on black.
// clang-format off
const Grid kListSparkle = {
    "..G..",
    ".GYG.",
    "GYWYG",
    ".GYG.",
    "..G..",
};
// clang-format on

const Legend kListSparkleInks = {{'G', pal::gold.shade}, {'Y', pal::sparkle}, {'W', pal::white}};

}  // namespace

void paintListSparkle16(Image& img, int x, int y) { paintGrid(img, x, y, kListSparkle, kListSparkleInks, "sparkle16"); }
