#pragma once
#include "../image.h"
#include "../palette.h"

// The envelope with a sprig of green leaves laid across its right-hand
// corner: the picture of the animation strip and of the matching icon.
// Both sizes are drawn to stand on any ground, the near-black one included:
// the outer rim is a light grey and the leaves are edged in mid green, never
// in a shade that would sink into black.

// paintEnvelopeSprigClear30: the 30x30 picture at (x, y), the sprig across
// the envelope's lower right corner so that the whole V of the flap stays in
// sight; row 0 and the first and last columns stay free, so it also fits a
// 32x32 icon image at (x+1, y+1).
void paintEnvelopeSprigClear30(Image& img, int x, int y);

// paintEnvelopeSprig16: the same picture, drawn again for 16x16, at (x, y).
void paintEnvelopeSprig16(Image& img, int x, int y);
