#include "envelope_open32.h"

#include "../palette.h"
#include "../primitives.h"

void paintEnvelopeOpen32(Image& img, int x, int y) {
  const int top = 15;  // the hinge of the flap, the top of the body
  // Behind everything: the flap folded up, a triangle on the hinge in 1:1
  // steps, and the back wall, both showing the envelope's inside.
  for (int r = 0; r <= 13; ++r) {
    const int row = y + top - 13 + r;
    const int left = x + 15 - r, right = x + 16 + r;
    hline(img, left, row, right - left + 1, pal::paper.shade);
    img.set(left, row, pal::paper.line);
    img.set(right, row, pal::paper.line);
  }
  fillRect(img, x + 1, y + top, 30, 15, pal::paper.shade);
  frameRect(img, x + 1, y + top, 30, 15, pal::paper.line);
  // The letter, half out: white with lines of writing.  Its foot is tucked
  // in behind the pocket.
  fillRect(img, x + 7, y + 5, 18, 22, pal::white);
  frameRect(img, x + 7, y + 5, 18, 22, pal::paper.line);
  hline(img, x + 10, y + 8, 10, pal::metal.shade);
  hline(img, x + 10, y + 11, 12, pal::metal.shade);
  hline(img, x + 10, y + 14, 8, pal::metal.shade);
  hline(img, x + 10, y + 17, 11, pal::metal.shade);
  // The pocket in front: its side flaps meet in a V from the body's top
  // corners down to the middle, two columns a row, and hide all below it.
  for (int c = 1; c <= 30; ++c) {
    const int d = c - 1 < 30 - c ? c - 1 : 30 - c;
    const int v = top + d / 2;
    img.set(x + c, y + v, pal::paper.line);
    for (int row = v + 1; row < top + 15; ++row) img.set(x + c, y + row, pal::paper.base);
  }
  for (int row = top + 1; row < top + 14; ++row) img.set(x + 2, y + row, pal::white);
  hline(img, x + 2, y + top + 13, 28, pal::paper.shade);
  vline(img, x + 29, y + top + 1, 13, pal::paper.shade);
  vline(img, x + 1, y + top, 15, pal::paper.line);
  vline(img, x + 30, y + top, 15, pal::paper.line);
  hline(img, x + 1, y + top + 14, 30, pal::paper.line);
}
