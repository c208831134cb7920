/*
 * Draws a monitor from character grids in which each letter stands for a tone. The two larger
 * pictures share one grid and one legend, whose screen letters follow the caller's ramp while the
 * case stays grey; the small one has its own grid and fixed colours.
 */
#include "computer16.h"

#include "../grid.h"

namespace {

// The screen sits in its own dark frame so that a pale screen colour
// (yellow, cyan) still reads as glass against the grey case; 'g' is the
// power light.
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

// Reaches all four edges of its 11x11 box, without the clear border of the grid above.
const Grid kSmallComputer = {
    "KKKKKKKKKKK",
    "KhhhhhhhhsK",
    "KhOOOOOOOsK",
    "KhOwwcccOsK",
    "KhOwccccOsK",
    "KhOcccddOsK",
    "KhOOOOOOOsK",
    "KsssssssssK",
    "KKKKKKKKKKK",
    "....KsK....",
    "..KKKKKKK..",
};

}  // namespace

namespace {

Legend computerLegend(const pal::Ramp& screenRamp) {
  return {
      {'K', pal::metal.line}, {'h', pal::metal.hi},   {'b', pal::metal.base},   {'s', pal::metal.shade},
      {'O', screenRamp.line}, {'w', screenRamp.hi},   {'c', screenRamp.base},   {'d', screenRamp.shade},
      {'g', pal::green.base},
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
  // 'K' and 'O' share one grey here, so the glass frame matches the case outline.
  const Legend legend = {
      {'K', pal::metal.line}, {'h', pal::metal.hi},     {'s', pal::metal.shade},
      {'O', pal::metal.line}, {'w', pal::white},        {'c', pal::metal.hi},    {'d', pal::metal.base},
  };
  paintGrid(img, x, y, kSmallComputer, legend, "computer16 small");
}
