// How to draw, review and write a strip: iconset/art/README.md.
#include "../motifs/envelope16.h"
#include "../palette.h"
#include "../strips.h"

// The disabled twin is the colour envelope mapped to grey pixel by pixel, so
// the two can never drift apart in shape.
void drawStrip114(Image& strip) {
  paintEnvelope16Closed(strip, cellLeft(*findStrip(114), 1), 0, pal::green);
  // cell 0, its greyed twin, is painted from it (the strip table says so)
}
