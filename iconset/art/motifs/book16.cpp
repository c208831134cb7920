#include "book16.h"

#include "../grid.h"

namespace {

// S is the spine with two lighter bands; the title is two light lines on
// the cover, not a white label, which at this size reads as a screen.  The
// page block shows one pixel down and to the right of the cover, the book's
// thickness, and stays in sight above the stand's lip.
// clang-format off
const Grid kClosed = {
    "................",
    "..ooooooooooo...",
    "..oShhhhhhhhoo..",
    "..oShbbbbbbsowo.",
    "..ohhbhhhhbsowo.",
    "..oShbbbbbbsowo.",
    "..oShbhhhbbsowo.",
    "..oShbbbbbbsowo.",
    "..ohhbbbbbbsowo.",
    "..oSssssssssowo.",
    "..ooooooooooowo.",
    "...owwwwwwwwwwo.",
    "....ooooooooooo.",
    "................",
    "................",
    "................",
};
// clang-format on

// Two pages dipping into the gutter, the cover showing round them.
// clang-format off
const Grid kOpen = {
    "................",
    "................",
    "...oooo..oooo...",
    ".LBowwwoowwwoBL.",
    ".LBowkksskkwoBL.",
    ".LBowwwsswwwoBL.",
    ".LBowkksskkwoBL.",
    ".LBowwwsswwwoBL.",
    ".LBowkksskkwoBL.",
    ".LBowwwsswwwoBL.",
    ".LBowwwsswwwoBL.",
    ".LBoooooooooOBL.",
    ".LBBBBBBBBBBBBL.",
    "..LLLLLLLLLLLL..",
    "................",
    "................",
};
// clang-format on

// The books on the stand: the book stands upright on a small wooden
// ledge, lit along its top, with one short foot under its middle.  The
// closed book shows its cover from the front, a lit spine and crease at
// the left, the cover's lit edge along the top and two title lines, and
// behind it the page block: white pages striped in grey down its right
// side and a white band of page edges along the bottom, so that it reads
// as a book and not as a board.  (A board leaning on a rest with two legs
// read as a green board on an easel.)
// clang-format off
const Grid kClosedOnStand = {
    "................",
    ".oooooooooo.....",
    ".oWShhhhhhoPPPP.",
    ".oWSbbbbbsowqwP.",
    ".oWSbhhhbsowqwP.",
    ".oWSbbbbbsowqwP.",
    ".oWSbhhbbsowqwP.",
    ".oWSbbbbbsowqwP.",
    ".oWSbbbbbsowqwP.",
    ".oooooooooowqwP.",
    "..PwwwwwwwwwqwP.",
    "...PPPPPPPPPPPP.",
    ".DTTTTTTTTTTTTD.",
    ".DDDDDDDDDDDDDD.",
    "......DTMD......",
    "................",
};
// clang-format on

// The open book on the same ledge: two pages of text on the green cover,
// and under them the page block's edges, white striped in grey.
// clang-format off
const Grid kOpenOnStand = {
    "................",
    "...oooo..oooo...",
    ".LBowwwoowwwoBL.",
    ".LBowkksskkwoBL.",
    ".LBowwwsswwwoBL.",
    ".LBowkksskkwoBL.",
    ".LBowwwsswwwoBL.",
    ".LBowkksskkwoBL.",
    ".LBoooooooooOBL.",
    ".LBwqwqwqwqwqBL.",
    ".LBOOOOOOOOOOBL.",
    ".LLLLLLLLLLLLLL.",
    ".DTTTTTTTTTTTTD.",
    ".DDDDDDDDDDDDDD.",
    "......DTMD......",
    "................",
};
// clang-format on

}  // namespace

void paintBook16(Image& img, int x, int y, const pal::Ramp& coverRamp, bool open, bool onStand) {
  const Legend legend = {
      {'o', open ? pal::paper.line : coverRamp.line},
      {'O', pal::paper.line},
      {'S', coverRamp.shade},
      {'h', coverRamp.hi},
      {'b', coverRamp.base},
      {'s', open ? pal::paper.shade : coverRamp.shade},
      {'w', pal::white},
      {'q', pal::paper.shade},
      {'k', pal::metal.shade},
      {'L', coverRamp.line},
      {'B', coverRamp.base},
  };
  if (onStand) {
    Legend onStandLegend = legend;
    onStandLegend.push_back({'D', pal::brown.line});
    onStandLegend.push_back({'T', pal::brown.hi});
    onStandLegend.push_back({'M', pal::brown.base});
    onStandLegend.push_back({'W', coverRamp.hi});
    onStandLegend.push_back({'P', pal::paper.line});
    paintGrid(img, x, y, open ? kOpenOnStand : kClosedOnStand, onStandLegend,
              open ? "book16 open on stand" : "book16 closed on stand");
    return;
  }
  paintGrid(img, x, y, open ? kOpen : kClosed, legend, open ? "book16 open" : "book16 closed");
}
