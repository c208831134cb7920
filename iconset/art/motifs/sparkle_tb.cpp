#include "sparkle_tb.h"

#include "../grid.h"
#include "../palette.h"

namespace {

// Dark gold tips and a gold ring keep the pale star readable on the grey
// face and over white paper alike.
const Grid kSparkle = {
    "...G...",
    "...Y...",
    "..GYG..",
    "GYYWYYG",
    "..GYG..",
    "...Y...",
    "...G...",
};

// A round-bodied star, three rows tall, so that it still shows at real size
// in the few rows a small picture leaves free.
const Grid kSparkle16 = {
    ".GYG.",
    "GYWYG",
    ".GYG.",
};

const Legend kSparkleInks = {{'G', pal::gold.shade}, {'Y', pal::sparkle}, {'W', pal::white}};

}  // namespace

void paintSparkleTb(Image& img, int x, int y) {
  paintGrid(img, x, y, kSparkle, kSparkleInks, "sparkle_tb");
}

void paintSparkle16(Image& img, int x, int y) { paintGrid(img, x, y, kSparkle16, kSparkleInks, "sparkle16"); }
