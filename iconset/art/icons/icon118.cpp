// How to draw, review and write an icon: iconset/art/README.md.
#include "../icons.h"
#include "../motifs/mailbox_square16.h"
#include "../palette.h"

void drawIcon118(IconGroup& group) {
  // A dark red tile lit along its top and left in bright red: the grey
  // mailbox stands off the deeper ground.  A red flag would sink into the
  // red tile, so here the flag is yellow, the one bright standard colour
  // that stands off dark and bright red alike.
  paintMailboxSquare16(group.images[0].pixels, 0, 0, pal::standard16[1], pal::standard16[9], pal::standard16[11]);
}
