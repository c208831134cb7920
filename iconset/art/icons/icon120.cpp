// How to draw, review and write an icon: iconset/art/README.md.
#include "../icons.h"
#include "../motifs/letter_card16.h"
#include "../palette.h"

void drawIcon120(IconGroup& group) {
  // A one-pixel black frame with a light grey step inside it: a heavier
  // frame outweighs the card it holds.
  paintLetterCard16(group.images[0].pixels, 0, 0, letterCardInks4(pal::standard16[0], pal::standard16[8]));
  paintLetterCard16(group.images[1].pixels, 0, 0, letterCardInks8(pal::black, pal::paper.shade));
}
