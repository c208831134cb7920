#include "book16.h"

#include <string>
#include <vector>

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

// The stand: a plain ledge that holds the book's foot, on two straight legs
// splayed out to either side, and nothing more, so that it reads as a stand
// and not as a tangle of wood at real size.
const Grid kStand = {
    "..oooooooooooo..",
    ".ohhhhhhhhhhhso.",
    ".oooooooooooooo.",
    "...oho....oso...",
    "..oho......oso..",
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
    bool dropped = onStand && (open ? (row == 7 || row == 9 || row == 10) : (row == 4 || row == 8 || row == 6));
    if (!dropped) book.push_back(full[size_t(row)]);
  }
  // The closed book on the stand also gives up four columns of its cover,
  // so that it stands upright, taller than wide, as a book does, and not as
  // a wide board or a screen.
  std::vector<std::string> narrow;
  bool upright = onStand && !open;
  if (upright) {
    for (const char* r : book) narrow.push_back(std::string(r).erase(5, 4));
    book.clear();
    for (const std::string& r : narrow) book.push_back(r.c_str());
  }
  const Legend wood = {{'o', pal::brown.line}, {'h', pal::brown.hi}, {'s', pal::brown.shade}};
  paintGrid(img, x + (upright ? 2 : 0), y + (onStand ? 1 : 0), book, legend, open ? "book16 open" : "book16 closed");
  if (onStand) paintGrid(img, x, y + 10, kStand, wood, "book16 stand");

}
