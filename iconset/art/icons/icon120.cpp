// How to draw, review and write an icon: iconset/art/README.md.
#include "../icons.h"
#include "../motifs/letter_card16.h"
#include "../palette.h"

void drawIcon120(IconGroup& group) {
  // A one-pixel black frame round the card, with a light rim outside it on
  // the icon's edge: on a dark list a black ring on the edge melts into the
  // ground and the card looks grey-framed like its twin, so the rim keeps
  // the black a line of its own on any ground.  In 16 colours the rim is
  // white, the nearest to the light rim of the 256-colour image; on a
  // white list it vanishes and leaves the plain black frame.
  paintLetterCard16(group.images[0].pixels, 0, 0, letterCardInks4(pal::standard16[15], pal::standard16[0]));
  paintLetterCard16(group.images[1].pixels, 0, 0, letterCardInks8(pal::metal.hi, pal::black));
}
