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

}  // namespace

void paintSparkleTb(Image& img, int x, int y) {
  const Legend legend = {{'G', pal::gold.shade}, {'Y', pal::sparkle}, {'W', pal::white}};
  paintGrid(img, x, y, kSparkle, legend, "sparkle_tb");
}
