#include "recycle_bin16.h"

#include "../grid.h"
#include "../palette.h"

namespace {

// The body: ribs as shade grooves, the sides stepping in once halfway down.
// clang-format off
const Grid kBody = {
    "................",
    "................",
    "................",
    "................",
    "................",
    "..KhbbsbbsbbsK..",
    "..KhbbsbbsbbsK..",
    "..KhbbsbbsbbsK..",
    "..KhbbsbbsbbsK..",
    "...KhbsbbsbsK...",
    "...KhbsbbsbsK...",
    "...KhbsbbsbsK...",
    "...KhbsbbsbsK...",
    "...KssssssssK...",
    "....KKKKKKKK....",
    "................",
};
// clang-format on

// clang-format off
const Grid kLid = {
    "................",
    "......KKKK......",
    ".KKKKKKKKKKKKKK.",
    ".KhhhhhhhhhhhsK.",
    ".KKKKKKKKKKKKKK.",
};
// clang-format on

// Crumpled sheets over the rim, in the paper's own outline.
// clang-format off
const Grid kFull = {
    "................",
    "....ooo..ooo....",
    "...owwwoowwpo...",
    "..oowwpowwwpoo..",
    ".KKKKKKKKKKKKKK.",
};
// clang-format on

}  // namespace

void paintRecycleBin16(Image& img, int x, int y, bool full) {
  const Legend legend = {
      {'K', pal::metal.line}, {'h', pal::metal.hi}, {'b', pal::metal.base},  {'s', pal::metal.shade},
      {'o', pal::paper.line}, {'w', pal::white},    {'p', pal::paper.shade},
  };
  paintGrid(img, x, y, kBody, legend, "recycle_bin16");
  if (full)
    paintGrid(img, x, y, kFull, legend, "recycle_bin16 full");
  else
    paintGrid(img, x, y, kLid, legend, "recycle_bin16 lid");
}
