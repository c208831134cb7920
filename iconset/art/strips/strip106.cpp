// How to draw, review and write a strip: iconset/art/README.md.
#include "../grid.h"
#include "../motifs/envelope16.h"
#include "../motifs/page16.h"
#include "../primitives.h"
#include "../strips.h"

namespace {

// A blue panel under a dashed black bar: the bar set on a white strip
// along the panel's top, like the grip of a panel that can be torn off, so
// the two read as one object on any toolbar; dashes of three and four.
const Grid kPanel = {
    "................",
    ".LLLLLLLLLLLLLL.",
    ".LwwwwwwwwwwwwL.",
    ".LkkkwkkkkwkkkL.",
    ".LkkkwkkkkwkkkL.",
    ".LLLLLLLLLLLLLL.",
    ".LhhhhhhhhhhhhL.",
    ".LhbbbbbbbbbbsL.",
    ".LhbbbbbbbbbbsL.",
    ".LhbbbbbbbbbbsL.",
    ".LhbbbbbbbbbbsL.",
    ".LhbbbbbbbbbbsL.",
    ".LhbbbbbbbbbbsL.",
    ".LssssssssssssL.",
    ".LLLLLLLLLLLLLL.",
    "................",
};
const Legend kPanelInks = {
    {'L', pal::blue.line}, {'w', pal::white}, {'k', pal::black},
    {'h', pal::blue.hi}, {'b', pal::blue.base}, {'s', pal::blue.shade},
};
void paintPanel(Image& img, int x, int y) { paintGrid(img, x, y, kPanel, kPanelInks, "strip106 panel"); }

// The word on the panel, hand-set: a capital A and a lower-case c and t,
// one-pixel strokes, five rows for the capital and the t, four for the c.
const Grid kAct = {
    ".w.......w.",
    "w.w..ww.www",
    "www.w....w.",
    "w.w.w....w.",
    "w.w..ww..ww",
};

}  // namespace

void drawStrip106(Image& strip) {
  paintEnvelope16Closed(strip, 0, 0, pal::red);
  paintEnvelope16Open(strip, 16, 0);
  paintPanel(strip, 32, 0);
  paintPanel(strip, 48, 0);
  paintGrid(strip, 48 + 3, 7, kAct, {{'w', pal::white}}, "Act");
  paintPage16(strip, 64, 0, pal::mint, PageMarks::bars, 2, pal::green);
  paintPage16(strip, 80, 0, pal::metal, PageMarks::dots, 0, pal::metal);
}
