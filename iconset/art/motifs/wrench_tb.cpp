#include "wrench_tb.h"

#include "../grid.h"
#include "material_legend.h"

namespace {

// Lying diagonally, a round head as wide as the handle is long a third of
// the way, its mouth open at the top right between two blunt jaws, and a
// straight handle with a white lit edge down to a rounded end.  The head
// and the long handle make the silhouette, which is all a greyed button
// keeps of it: a short handle and thin jaws read there as a pointing hand.
// clang-format off
const Grid kSmallWrench = {
    ".......KKK...",
    "......KhhK...",
    ".....KhbK..KK",
    ".....KhbK.KhK",
    ".....KhbK.KhK",
    ".....KhbbKhsK",
    "....KhbbbbsK.",
    "...KhbbKKKK..",
    "..KhbK.......",
    ".KhbK........",
    "KhbK.........",
    "KbK..........",
    "KKK..........",
};
// clang-format on

// The jaws two columns apart and three rows deep, wider than the handle by
// half, so that the open end is the first thing seen.
// clang-format off
const Grid kUprightWrench = {
    ".KK..KK.",
    "KhK..KsK",
    "KhK..KsK",
    "KhbKKbsK",
    "KhbbbbsK",
    ".KhbbsK.",
    "..KhsK..",
    "..KhsK..",
    "..KhsK..",
    "..KhsK..",
    "..KhsK..",
    "..KhsK..",
    "..KhsK..",
    ".KhbbsK.",
    ".KbbssK.",
    "..KKKK..",
};
// clang-format on

}  // namespace

void paintSmallWrenchTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kSmallWrench, litMaterialLegend(ramp), "wrench_tb small");
}

void paintUprightWrenchTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kUprightWrench, litMaterialLegend(ramp), "wrench_tb upright");
}
