#include "computer16.h"

#include "../grid.h"

namespace {

// The screen sits in its own dark frame so that a pale screen colour
// (yellow, cyan) still reads as glass against the grey case; 'g' is the
// power light.
// clang-format off
const Grid kComputer = {
    "................",
    ".KKKKKKKKKKKKKK.",
    ".KhhhhhhhhhhhsK.",
    ".KhOOOOOOOOOOsK.",
    ".KhOwwccccccOsK.",
    ".KhOwccccccdOsK.",
    ".KhOccccccddOsK.",
    ".KhOcccccccdOsK.",
    ".KhOcdddddddOsK.",
    ".KhOOOOOOOOOOsK.",
    ".KhbbbbbbbbgbsK.",
    ".KssssssssssssK.",
    ".KKKKKKKKKKKKKK.",
    "...KhhhhhhhhK...",
    "...KKKKKKKKKK...",
    "................",
};
// clang-format on

// The small one is the large one's drawing cut down, with the same contrast:
// a dark outline round a case lit on its top and left, and a dark glass in
// a dark frame, so that the screen stands off the pale case on a light list
// and the case's light edge carries the shape on a dark one.
// clang-format off
const Grid kSmallComputer = {
    "KKKKKKKKKKK",
    "KhhhhhhhhsK",
    "KhOOOOOOOsK",
    "KhOwwdddOsK",
    "KhOwddddOsK",
    "KhOdddddOsK",
    "KhOOOOOOOsK",
    "KhbbbbbbgsK",
    "KsssssssssK",
    "KKKKKKKKKKK",
    "..KhhhhhK..",
    "..KKKKKKK..",
};
// clang-format on

}  // namespace

namespace {

Legend computerLegend(const pal::Ramp& screenRamp) {
  return {
      {'K', pal::metal.line},  {'h', pal::metal.hi},    {'b', pal::metal.base},
      {'s', pal::metal.shade}, {'O', screenRamp.line},  {'w', screenRamp.hi},
      {'c', screenRamp.base},  {'d', screenRamp.shade}, {'g', pal::green.base},
  };
}

}  // namespace

void paintComputer16(Image& img, int x, int y, const pal::Ramp& screenRamp) {
  paintGrid(img, x, y, kComputer, computerLegend(screenRamp), "computer16");
}

void paintLowComputer16(Image& img, int x, int y, const pal::Ramp& screenRamp) {
  // Leaving out one row of glass moves the foot up from row 14 to row 13; case, power light and
  // neck keep their shape.
  paintGrid(img, x, y, withoutRow(kComputer, 7), computerLegend(screenRamp), "computer16 low");
}

void paintSmallComputer16(Image& img, int x, int y) {
  const Legend legend = {
      {'K', pal::metal.line}, {'h', pal::metal.hi}, {'b', pal::metal.base},  {'s', pal::metal.shade},
      {'O', pal::metal.line}, {'w', pal::white},    {'d', pal::metal.shade}, {'g', pal::green.base},
  };
  paintGrid(img, x, y, kSmallComputer, legend, "computer16 small");
}
