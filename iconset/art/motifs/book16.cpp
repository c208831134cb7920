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

// The books on the stand: a book-rest with a broad ledge, its top edge
// lit, on two legs that leave it together under the middle and spread
// apart.  The ledge is as wide as the book and its lit edge parts it from
// the book, so that the stand reads as an object of its own, light enough
// to show on a dark list, and not as the book's dark base.  The closed book
// stands on the ledge, its foot behind the ledge's front as behind a lip,
// and leans on the rest's board, whose top shows over it and whose face
// and edge show at its right, stepping out towards the foot, as a board
// slanting back.
// The book is the closed book's drawing: cover and title lines, the spine
// with its lighter band at the left and the white edge of its pages at the
// right.  (Lying flat on the ledge, seen from above, it read as a bench.)
// clang-format off
const Grid kClosedOnStand = {
    "................",
    "....DTTTTTTD....",
    "..oooooooooMD...",
    "..oShhhhhhooMD..",
    "..oShbbbbbowoD..",
    "..ohhbhhhbowoD..",
    "..oShbbbbbowoMD.",
    "..oShbhhbbowoMD.",
    "..oShbbbbbowoMD.",
    ".DDDDDDDDDDDDDD.",
    ".DTTTTTTTTTTTMD.",
    ".DDDDDDDDDDDDDD.",
    "......DTMD......",
    ".....DTDDMD.....",
    "....DDD..DDD....",
    "................",
};
// clang-format on

// The open book on the same stand, its pages cut short above the ledge.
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
    ".DDDDDDDDDDDDDD.",
    ".DTTTTTTTTTTTMD.",
    ".DDDDDDDDDDDDDD.",
    "......DTMD......",
    ".....DTDDMD.....",
    "....DDD..DDD....",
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
    onStandLegend.push_back({'r', pal::red.base});
    onStandLegend.push_back({'R', pal::red.shade});
    paintGrid(img, x, y, open ? kOpenOnStand : kClosedOnStand, onStandLegend,
              open ? "book16 open on stand" : "book16 closed on stand");
    return;
  }
  paintGrid(img, x, y, open ? kOpen : kClosed, legend, open ? "book16 open" : "book16 closed");
}
