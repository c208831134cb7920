// How to draw, review and write a strip: iconset/art/README.md.
#include "../motifs/folder16.h"
#include "../motifs/page16.h"
#include "../palette.h"
#include "../strips.h"

// Cell 0 is cell 1 mapped to grey pixel by pixel, so the disabled page keeps
// the exact outline of the enabled one.
void drawStrip113(Image& strip) {
  const StripSpec& spec = *findStrip(113);
  auto at = [&](int cell) { return cellLeft(spec, cell); };
  paintPage16(strip, at(1), 0, pal::paper, PageMarks::bars, 3, pal::blue);
  // cell 0, its greyed twin, is painted from it (the strip table says so)
  paintFolder16(strip, at(2), 0, pal::yellow, false);
  paintFolder16(strip, at(3), 0, pal::yellow, true);
  paintFolder16(strip, at(4), 0, pal::blue, false);
  paintFolder16(strip, at(5), 0, pal::blue, true);
}
