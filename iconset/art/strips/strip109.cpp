// How to draw, review and write a strip: iconset/art/README.md.
#include "../motifs/folder16.h"
#include "../strips.h"

// Five closed folders, one grid, told apart by colour only.
void drawStrip109(Image& strip) {
  const pal::Ramp* ramps[] = {&pal::yellow, &pal::blue, &pal::green, &pal::metal, &pal::red};
  const StripSpec& spec = *findStrip(109);
  for (int cell = 0; cell < int(sizeof ramps / sizeof ramps[0]); ++cell)
    paintFolder16(strip, cellLeft(spec, cell), 0, *ramps[cell], false);
}
