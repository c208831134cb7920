#include "book16.h"

#include "../grid.h"

namespace {

// S is the spine with two lighter bands; the title is two light lines on
// the cover, not a white label, which at this size reads as a screen.  The
// page block shows one pixel down and to the right of the cover, the book's
// thickness, and stays in sight above the stand's lip.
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

// Two pages dipping into the gutter, the cover showing round them.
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

// The closed book on its stand is turned a little, so that beside its cover
// the fore-edge shows as a band of page lines receding to the right, the
// one thing a screen on a foot does not have; the spine down the left
// carries two light bands, and the cover carries no title: title lines on
// an upright cover read as a lit screen at this size.
const Grid kClosedUpright = {
    "................",
    ".oooooooooo.....",
    ".oSShhhhhhoo....",
    ".ohhhbbbbsowoo..",
    ".oSShbbbbsowqoo.",
    ".oSShbbbbsowqwo.",
    ".oSShbbbbsowqwo.",
    ".oSShbbbbsowqwo.",
    ".ohhhbbbbsowqwo.",
    ".oSsssssssowqwo.",
    ".oooooooooooooo.",
};

// The stand, a small easel: a ledge that holds the book's foot, on two legs
// that leave it together under the middle and spread apart, so that it
// reads as a stand and not as a table (legs at the ends) or a screen's foot
// (a post on a base).
const Grid kStand = {
    "..oooooooooooo..",
    "..ohhhhhhhhhso..",
    "..oooooooooooo..",
    ".....ohooso.....",
    "....oho..oso....",
};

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
  const Legend wood = {{'o', pal::brown.line}, {'h', pal::brown.hi}, {'s', pal::brown.shade}};
  if (!onStand) {
    paintGrid(img, x, y, open ? kOpen : kClosed, legend, open ? "book16 open" : "book16 closed");
    return;
  }
  // The stand goes first, so that the book's foot lies over its ledge.
  paintGrid(img, x, y + 10, kStand, wood, "book16 stand");
  if (!open) {
    paintGrid(img, x, y, kClosedUpright, legend, "book16 closed upright");
    return;
  }
  // The open book gives up two rows of its pages to sit on the stand and
  // still keep a pixel clear of the cell's top.
  paintGrid(img, x, y - 1, withoutRow(withoutRow(kOpen, 10), 9), legend, "book16 open on stand");
}
