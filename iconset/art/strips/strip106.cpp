// How to draw, review and write a strip: iconset/art/README.md.
#include "../grid.h"
#include "../motifs/envelope16.h"
#include "../motifs/page16.h"
#include "../primitives.h"
#include "../strips.h"

namespace {

// A blue panel under a dashed black bar: a floating panel whose title bar
// is the dashed line of a tear-off strip, one row of short dashes on a light
// strip inside the panel's frame, so the whole reads as a pane that can be
// torn off and not as a clapperboard; a shadow to the lower right lifts it
// off the list like a window.
const Grid kPanel = {
    "................",
    ".LLLLLLLLLLLLLL.",
    ".LwwwwwwwwwwwwL.",
    ".LkkwkkwkkwkkwL.",
    ".LwwwwwwwwwwwwL.",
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
