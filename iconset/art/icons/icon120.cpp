// How to draw, review and write an icon: iconset/art/README.md.
#include "../icons.h"
#include "../motifs/letter_card16.h"
#include "../palette.h"

void drawIcon120(IconGroup& group) {
  // A one-pixel black frame with a dark grey step inside it: a frame two
  // pixels of solid black outweighs the card it holds.
  paintLetterCard16(group.images[0].pixels, 0, 0, letterCardInks4(pal::standard16[0], pal::standard16[7]));
  paintLetterCard16(group.images[1].pixels, 0, 0, letterCardInks8(pal::black, pal::metal.shade));
}
