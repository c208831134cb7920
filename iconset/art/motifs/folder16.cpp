#include "folder16.h"

#include "../grid.h"

namespace {

const Grid kClosed = {
    "................",
    "................",
    ".oooooo.........",
    "ohhhhhhoooooooo.",
    "ohsssssssssssso.",
    "oooooooooooooooo",
    "ohhhhhhhhhhhhhso",
    "ohbbbbbbbbbbbbso",
    "ohbbbbbbbbbbbbso",
    "ohbbbbbbbbbbbbso",
    "ohbbbbbbbbbbbbso",
    "ohbbbbbbbbbbbbso",
    "ohbbbbbbbbbbbbso",
    "osssssssssssssso",
    "oooooooooooooooo",
    "................",
};

// The open twin: the back panel keeps its place and the sheet stands in it;
// the front panel's left edge leans out in 1:2 steps.
const Grid kOpen = {
    "................",
    ".oooooo.........",
    "ohhhhhhoooooooo.",
    "ohsqqqqqqqqqqso.",
    "ohsqwwwwwwwwqso.",
    "ohsqwkkkkkkwqso.",
    "ohsooooooooooooo",
    "ohsohhhhhhhhhhso",
    "ohohbbbbbbbbbbso",
    "ohohbbbbbbbbbbso",
    "oohbbbbbbbbbbbso",
    "oohbbbbbbbbbbbso",
    "ohbbbbbbbbbbbbso",
    "osssssssssssssso",
    "oooooooooooooooo",
    "................",
};

}  // namespace

void paintFolder16(Image& img, int x, int y, const pal::Ramp& ramp, bool open) {
  const Legend legend = {
      {'o', ramp.line},       {'h', ramp.hi},         {'b', ramp.base},
      {'s', ramp.shade},      {'q', pal::paper.line}, {'w', pal::white},
      {'k', pal::metal.base},
  };
  if (open)
    paintGrid(img, x, y, kOpen, legend, "folder16 open");
  else
    paintGrid(img, x, y, kClosed, legend, "folder16 closed");
}
