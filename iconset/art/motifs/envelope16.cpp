#include "envelope16.h"

#include "../grid.h"

namespace {

// The flap is lighter than the body, so the V reads even without the seal.
const Grid kClosed = {
    "................",
    "................",
    "................",
    "oooooooooooooooo",
    "oLwwwwwwwwwwwwLo",
    "ohLwwwwwwwwwwLpo",
    "ohpLwwwwwwwwLppo",
    "ohppLwwwwwwLpppo",
    "ohpppLwwwwLppppo",
    "ohppppddddpppppo",
    "ohpppdrRRRdppppo",
    "ohpppdRRRSdppppo",
    "osssssddddssssso",
    "oooooooooooooooo",
    "................",
    "................",
};

const Grid kOpen = {
    "...oooooooooo...",
    "...ohwwwwwwwo...",
    "...owkkkkkkwo...",
    "...owwwwwwwwo...",
    "ooooowkkkkkwoooo",
    "oLwwowwwwwwwowLo",
    "ohLwowkkkkwwoLpo",
    "ohpLowwwwwwwLppo",
    "ohppLwwwwwwLpppo",
    "ohpppLwwwwLppppo",
    "ohppppLwwLpppppo",
    "ohpppppLLppppppo",
    "ohppppppppppppso",
    "osssssssssssssso",
    "oooooooooooooooo",
    "................",
};

}  // namespace

void paintEnvelope16Closed(Image& img, int x, int y, const pal::Ramp& sealRamp) {
  const Legend legend = {
      {'o', pal::paper.line}, {'L', pal::paper.line},       {'w', pal::white},      {'h', pal::white},      {'p', pal::paper.base},
      {'s', pal::paper.shade}, {'d', sealRamp.line},  {'r', sealRamp.hi},
      {'R', sealRamp.base},   {'S', sealRamp.shade},
  };
  paintGrid(img, x, y, kClosed, legend, "envelope16 closed");
}

void paintEnvelope16Open(Image& img, int x, int y) {
  const Legend legend = {
      {'o', pal::paper.line}, {'L', pal::paper.line},       {'w', pal::white},      {'h', pal::white},      {'p', pal::paper.base},
      {'s', pal::paper.shade}, {'k', pal::metal.base},
  };
  paintGrid(img, x, y, kOpen, legend, "envelope16 open");
}
