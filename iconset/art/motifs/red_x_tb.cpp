/*
 * Paints the toolbar's red X from a fixed character grid, its letters turned into the red ramp's
 * four steps.
 */
#include "red_x_tb.h"

#include "../grid.h"
#include "../palette.h"

namespace {

// clang-format off
const Grid kX = {
    ".KK......KK.",
    "KhbK....KhbK",
    "KbbbK..KhbsK",
    ".KbbbKKhbsK.",
    "..KbbbhbsK..",
    "...KbbbsK...",
    "...KhbbbK...",
    "..KhbsKbbK..",
    ".KhbsK.KbbK.",
    "KhbsK...KbsK",
    "KbsK.....KsK",
    ".KK.......K.",
};
// clang-format on

}  // namespace

void paintRedXTb(Image& img, int x, int y) {
  // These entries cover each letter in kX; a new letter there needs one here.
  const Legend legend = {
      {'K', pal::red.line},
      {'h', pal::red.hi},
      {'b', pal::red.base},
      {'s', pal::red.shade},
  };
  paintGrid(img, x, y, kX, legend, "red_x_tb");
}
