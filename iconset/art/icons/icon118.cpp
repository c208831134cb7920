// How to draw, review and write an icon: iconset/art/README.md.
#include "../icons.h"
#include "../motifs/mailbox_square16.h"
#include "../palette.h"

void drawIcon118(IconGroup& group) {
  // A dark red square in a bright red edge: the grey mailbox and its
  // yellow flag stand off the deeper ground, and the edge keeps it red.
  paintMailboxSquare16(group.images[0].pixels, 0, 0, pal::standard16[1], pal::standard16[9], pal::standard16[11]);
}
