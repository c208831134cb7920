// How to draw, review and write an icon: iconset/art/README.md.
#include "../icons.h"
#include "../motifs/mailbox_square16.h"
#include "../palette.h"

void drawIcon118(IconGroup& group) {
  // On the red square the flag is yellow.
  paintMailboxSquare16(group.images[0].pixels, 0, 0, pal::standard16[9], pal::standard16[1], pal::standard16[11]);
}
