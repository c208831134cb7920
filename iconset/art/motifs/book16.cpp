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

// The stand: a ledge that holds the book's foot on two legs splayed like
// an easel's.  A single post on a foot read as a screen on its stand; legs
// that spread from under the middle read as a stand for a book.
const Grid kStand = {
    "..oooooooooooo..",
    ".ohhhhhhhhhhhso.",
    ".oooooohsoooooo.",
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
  // On a stand the book gives up two of its repeated rows, so that book
  // and stand together keep a pixel clear of the cell's top and bottom.
  const Grid& full = open ? kOpen : kClosed;
  Grid book;
  for (int row = 0; row < int(full.size()); ++row) {
    bool dropped = onStand && (open ? (row == 7 || row == 9 || row == 10) : (row == 4 || row == 8));
    if (!dropped) book.push_back(full[size_t(row)]);
  }
  paintGrid(img, x, y, book, legend, open ? "book16 open" : "book16 closed");
  if (onStand) {
    const Legend wood = {{'o', pal::brown.line}, {'h', pal::brown.hi}, {'s', pal::brown.shade}};
    paintGrid(img, x, y + 10, kStand, wood, "book16 stand");
  }

}
