// How to draw, review and write an icon: iconset/art/README.md.
#include "../icons.h"
#include "../motifs/letter_card16.h"
#include "../palette.h"

void drawIcon121(IconGroup& group) {
  // The frame's outer ring is the darker grey so the frame keeps its edge
  // on the light grey dialog face; the inner ring is pale, as light as the
  // 16 colours allow, so the frame stays lighter than the card's contents.
  paintLetterCard16(group.images[0].pixels, 0, 0, letterCardInks4(pal::standard16[7], pal::standard16[8]));
  paintLetterCard16(group.images[1].pixels, 0, 0, letterCardInks8(pal::metal.shade, pal::paper.shade));
}
