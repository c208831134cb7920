#include "envelope16.h"

#include "../grid.h"

namespace {

// The flap is lighter than the body, so the V reads even without the seal.
// clang-format off
const Grid kClosed = {
    "................",
    "................",
    "................",
    ".oooooooooooooo.",
    ".oLwwwwwwwwwwLo.",
    ".ohLwwwwwwwwLpo.",
    ".ohpLwwwwwwLppo.",
    ".ohppLwwwwLpppo.",
    ".ohpppddddppppo.",
    ".ohppdrRRRdppso.",
    ".ohppdRRRSdppso.",
    ".ossssddddsssso.",
    ".oooooooooooooo.",
    "................",
    "................",
    "................",
};
// clang-format on

// The flap stands open behind the letter; only its tip and shoulders show,
// in the palest grey of the envelope's inside.  The pocket is as white as the
// closed envelope's body, so the open one stands off a grey toolbar as well.
// clang-format off
const Grid kOpen = {
    "................",
    ".......oo.......",
    "......oSSo......",
    ".....oSSSSo.....",
    "...qqqqqqqqqq...",
    "..oqwwwwwwwwqo..",
    ".oSqwkkkkkkwqSo.",
    ".oSqwwwwwwwwqSo.",
    ".oLqwkkkkwwwqLo.",
    ".ohLLwwwwwwLLso.",
    ".ohppLLwwLLppso.",
    ".ohppppLLppppso.",
    ".ohppppppppppso.",
    ".osssssssssssso.",
    ".oooooooooooooo.",
    "................",
};
// clang-format on

}  // namespace

void paintEnvelope16Closed(Image& img, int x, int y, const pal::Ramp& sealRamp) {
  const Legend legend = {
      {'o', pal::paper.line},  {'L', pal::paper.line}, {'w', pal::white},  {'h', pal::white},    {'p', pal::paper.base},
      {'s', pal::paper.shade}, {'d', sealRamp.line},   {'r', sealRamp.hi}, {'R', sealRamp.base}, {'S', sealRamp.shade},
  };
  paintGrid(img, x, y, kClosed, legend, "envelope16 closed");
}

namespace {

Legend openLegend() {
  return {
      {'o', pal::paper.line},  {'L', pal::paper.line}, {'w', pal::white},
      {'h', pal::white},       {'p', pal::white},      {'s', pal::paper.shade},
      {'k', pal::metal.shade}, {'q', pal::paper.line}, {'S', pal::paper.base},
  };
}

}  // namespace

void paintEnvelope16Open(Image& img, int x, int y) { paintGrid(img, x, y, kOpen, openLegend(), "envelope16 open"); }

void paintLowEnvelope16Open(Image& img, int x, int y) {
  paintGrid(img, x, y, withoutRow(kOpen, 12), openLegend(), "envelope16 open low");
}
