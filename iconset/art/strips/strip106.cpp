// How to draw, review and write a strip: iconset/art/README.md.
#include "../grid.h"
#include "../motifs/envelope16.h"
#include "../motifs/page16.h"
#include "../primitives.h"
#include "../strips.h"

namespace {

// A blue panel under a dashed black bar: dashes of four with gaps of one,
// long enough to read as a dashed bar and not as a row of dots at 1x.  The
// gaps stay open to the background above, so they are edge, not holes.
void paintPanel(Image& img, int x, int y) {
  for (int i = 0; i < 14; ++i)
    if (i % 5 != 4) {
      img.set(x + 1 + i, y + 2, pal::black);
      img.set(x + 1 + i, y + 3, pal::black);
    }
  shadedBox(img, x + 1, y + 5, 14, 10, pal::blue);
}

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
