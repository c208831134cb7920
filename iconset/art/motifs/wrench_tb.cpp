#include "wrench_tb.h"

#include "../grid.h"
#include "material_legend.h"

namespace {

// Short in the handle, so that it fits beside a second object.
const Grid kSmallWrench = {
    "....KKK...",
    "...KhhK...",
    "..KhbK....",
    "..KhsK.KKK",
    "..KhbbKhhK",
    "..KhbbbbsK",
    ".KhbbssKK.",
    "KhbsKKK...",
    "KhsK......",
    ".KK.......",
};

// The jaws two columns apart and three rows deep, wider than the handle by
// half, so that the open end is the first thing seen.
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

}  // namespace

void paintSmallWrenchTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kSmallWrench, litMaterialLegend(ramp), "wrench_tb small");
}

void paintUprightWrenchTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kUprightWrench, litMaterialLegend(ramp), "wrench_tb upright");
}
