#include "arrows_tb.h"

#include "../grid.h"
#include "material_legend.h"

namespace {

// Every arrow: 'K' outline, 'h' the lit side, 'b' the body, 's' the side
// away from the light, all from one ramp.
// clang-format off
const Grid kReply = {
    "...K.......",
    "..KhK......",
    ".KhbKKKKKK.",
    "KhbbhhhhhbK",
    ".KbbbbbbbsK",
    "..KbKKKKbsK",
    "...K...KbsK",
    ".......KbsK",
    ".......KKKK",
};
// clang-format on

// clang-format off
const Grid kOut = {
    "...K...",
    "...KK..",
    "KKKKhK.",
    "KhhhbbK",
    "KKKKsK.",
    "...KK..",
    "...K...",
};
// clang-format on

// clang-format off
const Grid kUp = {
    "...K...",
    "..KhK..",
    ".KhbsK.",
    "KhbbbsK",
    "KKhbsKK",
    ".KhbsK.",
    ".KhbsK.",
    ".KKKKK.",
};
// clang-format on

// clang-format off
const Grid kBentDown = {
    "KKKKKKKK....",
    "KhhhhhhbK...",
    "KbbbbbbbsK..",
    "KKKKKKKhbsK.",
    "......KhbsK.",
    "....KKKhbsKK",
    ".....KhbbsK.",
    "......KbsK..",
    ".......KK...",
};
// clang-format on

// clang-format off
const Grid kCurved = {
    "....KKKKKK......",
    "..KKhhhhhhKK....",
    ".KhbKKKKKKbbK...",
    "KhbK......KbsK..",
    "KbK.....KKKbsKKK",
    "KbK......KbbbsK.",
    "KK........KbsK..",
    "...........KK...",
};
// clang-format on

// A bold arc over what stands under it, its band three pixels thick at the
// top, a white lit row along its outer edge, the tail ending short at the
// left and the right end turning down into a head seven pixels wide, so
// that at real size the arrow is a thick arch and its way is plain.
// clang-format off
const Grid kShortCurved = {
    "....KKKKKK......",
    "..KKhhhhhhKK....",
    ".KhhbbbbbbbbK...",
    "KhbbKKKKKKbbbK..",
    "KKKK.....KKbbsKK",
    ".........KhbbbsK",
    "..........KbbsK.",
    "...........KsK..",
    "............K...",
};
// clang-format on

}  // namespace

void paintReplyArrowTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kReply, litMaterialLegend(ramp), "reply arrow");
}

void paintOutArrowTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kOut, litMaterialLegend(ramp), "out arrow");
}

void paintUpArrowTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kUp, litMaterialLegend(ramp), "up arrow");
}

void paintBentDownArrowTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kBentDown, litMaterialLegend(ramp), "bent down arrow");
}

void paintCurvedArrowTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kCurved, litMaterialLegend(ramp), "curved arrow");
}

void paintShortCurvedArrowTb(Image& img, int x, int y, const pal::Ramp& ramp, bool mirrored) {
  if (mirrored)
    paintGridMirrored(img, x, y, kShortCurved, litMaterialLegend(ramp), "short curved arrow back");
  else
    paintGrid(img, x, y, kShortCurved, litMaterialLegend(ramp), "short curved arrow");
}
