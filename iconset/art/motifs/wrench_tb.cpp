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

// The material's ramp with its highlight in pure white: the lit edge of the
// handle and jaw is what a greyed button keeps of the wrench inside its
// silhouette.
Legend wrenchLegend(const pal::Ramp& ramp) {
  Legend legend = materialLegend(ramp);
  for (Ink& ink : legend)
    if (ink.key == 'h') ink.colour = pal::white;
  return legend;
}

}  // namespace

void paintSmallWrenchTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kSmallWrench, wrenchLegend(ramp), "wrench_tb small");
}

void paintUprightWrenchTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kUprightWrench, wrenchLegend(ramp), "wrench_tb upright");
}
