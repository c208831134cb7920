#include "head16.h"

#include "../grid.h"

namespace {

// Face on the left, nose one column out from the brow, the neck set back
// under the nape as a profile's is and closed by the outline like every
// other object, a pixel clear of the cell's edge; hair: L outline, h lit,
// H base, S shade.
// clang-format off
const Grid kHead = {
    "................",
    "......LLLLL.....",
    "....LLhhhhhLL...",
    "...LhhHHHHHHHL..",
    "..LhHHHHHHHHHSL.",
    "..LhHHHHHHHHHSL.",
    "..LhLLppHHHHHSL.",
    "..olpppppHHHHSL.",
    ".olpeppppsHHHSL.",
    ".ooppppppsHHSSL.",
    "..opppppppsHSL..",
    "..ompppppppsL...",
    "...oppppppso....",
    "....oopppso.....",
    "......oooo......",
    "................",
};
// clang-format on

// Tousled: points of uneven height swept back off the crown, a tuft
// falling over the brow and two points sticking out at the nape, so that
// the outline is ragged all round instead of a row of teeth on a smooth cap.
// clang-format off
const Grid kSpikyHead = {
    "................",
    ".......L...L....",
    "....L.LhL.LhL.L.",
    "...LhLhHHLhHLLL.",
    "..LhhHHHHHHHHSL.",
    ".LhHHHHHHHHHHSL.",
    "..LLHLppHHHHHSL.",
    "..olpppppHHHHSL.",
    ".olpeppppsHHHSL.",
    ".ooppppppsHHSSL.",
    "..opppppppsHSL..",
    "..ompppppppsL...",
    "...oppppppso....",
    "....oopppso.....",
    "......oooo......",
    "................",
};
// clang-format on

// The unknown person: a black silhouette of a head of the same size, its
// outline a light rim all round.  On a dark list the black goes and the rim
// alone draws the head, so the profile is cut deeper than the other heads':
// the forehead set back over a nose that stands out, a notch under it, the
// chin and the neck, the back of the head falling to the nape, so that the
// rim reads as a head in profile and not as a ring round the question mark.
// clang-format off
const Grid kUnknownHead = {
    "................",
    ".......rrrrr....",
    ".....rrkkkkkrr..",
    "....rkkkkkkkkkr.",
    "...rkkkkkkkkkkr.",
    "...rkkkkkkkkkkr.",
    "...rkkkkkkkkkkr.",
    "..rkkkkkkkkkkkr.",
    ".rkkkkkkkkkkkkr.",
    "..rrkkkkkkkkkr..",
    "...rkkkkkkkkr...",
    "..rkkkkkkkkr....",
    "...rrkkkkkkr....",
    ".....rkkkkkr....",
    ".....rrrrrrr....",
    "................",
};
// clang-format on

}  // namespace

void paintHead16(Image& img, int x, int y, const HeadStyle& style) {
  const pal::Ramp& h = *style.hair;
  const Legend legend = {
      {'o', pal::skin.line}, {'l', pal::skin.hi}, {'p', pal::skin.base}, {'s', pal::skin.shade}, {'e', pal::ink},
      {'m', pal::red.shade}, {'L', h.line},       {'h', h.hi},           {'H', h.base},          {'S', h.shade},
  };
  if (style.cut == HeadHair::spiky)
    paintGrid(img, x, y, kSpikyHead, legend, "head16 spiky");
  else
    paintGrid(img, x, y, kHead, legend, "head16");
  if (style.trim == HeadTrim::none || !style.trimRamp) return;
  const pal::Ramp& t = *style.trimRamp;
  // Two tones only: the trim's shade is the mouth's colour as well, which
  // keeps a trimmed head within the cell's colour budget.
  const Legend trim = {{'R', t.base}, {'d', t.shade}};
  if (style.trim == HeadTrim::clip) {
    const Grid clip = {"RRRR", "dddd"};
    paintGrid(img, x + 8, y + 4, clip, trim, "head16 clip");
  } else {
    // A bow: two wings and a knot, tied on the back of the head.
    const Grid bow = {"R...R", "RRdRR", "d...d"};
    paintGrid(img, x + 10, y + 7, bow, trim, "head16 ribbon");
  }
}

void paintUnknownHead16(Image& img, int x, int y) {
  paintGrid(img, x, y, kUnknownHead, {{'r', pal::metal.hi}, {'h', pal::metal.line}, {'k', pal::black}},
            "head16 unknown");
  // Two pixels thick, so that the mark stays white and bold at real size
  // instead of thinning to a grey scribble on the black.
  // clang-format off
  const Grid mark = {
      ".wwww.",
      "ww..ww",
      "....ww",
      "...ww.",
      "..ww..",
      "..ww..",
      "......",
      "..ww..",
      "..ww..",
  };
  // clang-format on
  paintGrid(img, x + 5, y + 3, mark, {{'w', pal::white}}, "head16 question mark");
}
