#include "wrench_tb.h"

#include "../grid.h"
#include "material_legend.h"

namespace {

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

void paintUprightWrenchTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kUprightWrench, litMaterialLegend(ramp), "wrench_tb upright");
}
