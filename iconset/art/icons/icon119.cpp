// How to draw, review and write an icon: iconset/art/README.md.
#include "../icons.h"
#include "../motifs/mailbox_square16.h"
#include "../palette.h"

void drawIcon119(IconGroup& group) {
  paintMailboxSquare16(group.images[0].pixels, 0, 0, pal::standard16[4], pal::standard16[12], pal::standard16[9]);
}
