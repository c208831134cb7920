// How to draw, review and write a strip: iconset/art/README.md.
#include "../grid.h"
#include "../motifs/envelope16.h"
#include "../motifs/page16.h"
#include "../primitives.h"
#include "../strips.h"

namespace {

// A blue panel under a dashed black bar: a mid-blue panel lit along its
// top and left, shaded at its foot and right, in its dark outline, under a
// light grey band edged in mid grey on which the bar's three black dashes
// stand two rows thick.  In a pale blue the panel read as a blank light
// patch, calendar or window.
// clang-format off
const Grid kPanel = {
    "................",
    ".gggggggggggggg.",
    ".grrrrrrrrrrrrg.",
    ".grkkkrkkkkrkkg.",
    ".grkkkrkkkkrkkg.",
    ".grrrrrrrrrrrrg.",
    ".LLLLLLLLLLLLLL.",
    ".LhhhhhhhhhhhhL.",
    ".LhbbbbbbbbbbsL.",
    ".LhbbbbbbbbbbsL.",
    ".LhbbbbbbbbbbsL.",
    ".LhbbbbbbbbbbsL.",
    ".LhbbbbbbbbbbsL.",
    ".LhssssssssssSL.",
    ".LLLLLLLLLLLLLL.",
    "................",
};
// clang-format on
const Legend kPanelInks = {
    {'g', pal::metal.shade}, {'r', pal::metal.hi},  {'k', pal::black},      {'L', pal::blue.line},
    {'h', pal::blue.hi},     {'b', pal::blue.base}, {'s', pal::blue.shade}, {'S', pal::blue.shade},
};

// The word on the panel, hand-set in one-pixel strokes with a column of blue
// between the letters, as tall as the blue inside the panel's light frame
// allows: a capital A six rows tall with its bar on the fourth, a round c
// four rows tall and a t of two columns, its cross on the c's top row and
// its foot turned right.  It is set in white, which stands off the mid
// blue.  (Letters five and three rows tall were barely legible at real
// size.)
// clang-format off
const Grid kAct = {
    ".w........",
    "w.w.....w.",
    "w.w..ww.ww",
    "www.w...w.",
    "w.w.w...w.",
    "w.w..ww..w",
};
// clang-format on

}  // namespace

void drawStrip106(Image& strip) {
  const StripSpec& spec = *findStrip(106);
  auto at = [&](int cell) { return cellLeft(spec, cell); };
  paintEnvelope16Closed(strip, at(0), 0, pal::red);
  paintEnvelope16Open(strip, at(1), 0);
  paintGrid(strip, at(2), 0, kPanel, kPanelInks, "strip106 panel");
  paintGrid(strip, at(3), 0, kPanel, kPanelInks, "strip106 panel");
  paintGrid(strip, at(3) + 3, 7, kAct, {{'w', pal::white}}, "Act");
  paintPage16(strip, at(4), 0, pal::mint, PageMarks::bars, 2, pal::green);
  // The grey page in a pale grey that stands off a grey toolbar, inside the
  // metal's dark outline, its dots in the same dark grey.
  const pal::Ramp greyPaper{pal::metal.hi, pal::paper.shade, pal::metal.base, pal::metal.line};
  paintPage16(strip, at(5), 0, greyPaper, PageMarks::dots, 0, pal::metal);
}
