#include "mailbox16.h"

#include "../grid.h"

namespace {

// 'd' is the seam of the door at the front end; 'A' the flag's arm, pinned
// to the box at 'P'.  The arm lifts the flag clear of the box so that it
// still stands out from a red box; the whole keeps a pixel from every edge.
// clang-format off
const Grid kMailbox = {
    "................",
    "..........FFFF..",
    "..........FrrF..",
    "..........AFFF..",
    "...KKKKKKKAKK...",
    "..KhhhhhhhAhsK..",
    ".KhdbbbbbbPbbsK.",
    ".KhdbbbbbbbbbsK.",
    ".KhdbbbbbbbbbsK.",
    ".KhdbbbbbbbbbsK.",
    ".KssssssssssssK.",
    ".KKKKKKKKKKKKKK.",
    "......KhsK......",
    "......KhsK......",
    "....KKKKKKKK....",
    "................",
};
// clang-format on

}  // namespace

void paintMailbox16(Image& img, int x, int y, const pal::Ramp& ramp) {
  const Legend legend = {
      {'K', ramp.line},     {'h', ramp.hi},       {'b', ramp.base},     {'s', ramp.shade},     {'d', ramp.shade},
      {'F', pal::red.line}, {'r', pal::red.base}, {'A', pal::red.line}, {'S', pal::red.shade}, {'P', pal::black},
  };
  paintGrid(img, x, y, kMailbox, legend, "mailbox16");
}
