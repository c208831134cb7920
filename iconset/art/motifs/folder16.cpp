#include "folder16.h"

#include "../grid.h"

namespace {

// clang-format off
const Grid kClosed = {
    "................",
    "................",
    "..ooooo.........",
    ".ohhhhhooooooo..",
    ".ohsssssssssso..",
    ".oooooooooooooo.",
    ".ohhhhhhhhhhhso.",
    ".ohbbbbbbbbbbso.",
    ".ohbbbbbbbbbbso.",
    ".ohbbbbbbbbbbso.",
    ".ohbbbbbbbbbbso.",
    ".ohbbbbbbbbbbso.",
    ".ohbbbbbbbbbbso.",
    ".osssssssssssso.",
    ".oooooooooooooo.",
    "................",
};
// clang-format on

// The open twin: a narrower back panel with the sheet standing in it, and
// the front panel swung towards the viewer, leaning right in 1:2 steps.
// clang-format off
const Grid kOpen = {
    "................",
    "..ooooo.........",
    ".ohhhhhoooooo...",
    ".ohsqqqqqqqso...",
    ".ohsqwwwwwqso...",
    ".ohsqwkkkwqso...",
    ".ohssoooooooooo.",
    ".ohssohhhhhhhso.",
    ".ohsohbbbbbbso..",
    ".ohsohbbbbbbso..",
    ".ohohbbbbbbso...",
    ".ohohbbbbbbso...",
    ".oohbbbbbbso....",
    ".ossssssssso....",
    ".ooooooooooo....",
    "................",
};
// clang-format on

}  // namespace

void paintFolder16(Image& img, int x, int y, const pal::Ramp& ramp, bool open) {
  const Legend legend = {
      {'o', ramp.line},       {'h', ramp.hi},    {'b', ramp.base},       {'s', ramp.shade},
      {'q', pal::paper.line}, {'w', pal::white}, {'k', pal::metal.base},
  };
  if (open)
    paintGrid(img, x, y, kOpen, legend, "folder16 open");
  else
    paintGrid(img, x, y, kClosed, legend, "folder16 closed");
}
