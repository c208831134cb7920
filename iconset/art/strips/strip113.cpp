// How to draw, review and write a strip: iconset/art/README.md.
#include "../motifs/folder16.h"
#include "../motifs/page16.h"
#include "../palette.h"
#include "../strips.h"

// Cell 0 is cell 1 mapped to grey pixel by pixel, so the disabled page keeps
// the exact outline of the enabled one.
void drawStrip113(Image& strip) {
  paintPage16(strip, 16, 0, pal::paper, PageMarks::bars, 3, pal::blue);
  // cell 0, its greyed twin, is painted from it (the strip table says so)
  paintFolder16(strip, 32, 0, pal::yellow, false);
  paintFolder16(strip, 48, 0, pal::yellow, true);
  paintFolder16(strip, 64, 0, pal::blue, false);
  paintFolder16(strip, 80, 0, pal::blue, true);
}
