// How to draw, review and write a strip: iconset/art/README.md.
#include "../motifs/envelope16.h"
#include "../strips.h"

// The disabled twin is the colour envelope mapped to grey pixel by pixel, so
// the two can never drift apart in shape.
void drawStrip114(Image& strip) {
  paintEnvelope16Closed(strip, 16, 0, pal::green);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      Rgb c = strip.at(16 + x, y);
      if (c != pal::magentaKey && c != pal::hole) strip.set(x, y, pal::greyed(c));
    }
}
