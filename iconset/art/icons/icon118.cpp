// How to draw, review and write an icon: iconset/art/README.md.
#include "../icons.h"
#include "../motifs/mailbox_square16.h"
#include "../palette.h"

void drawIcon118(IconGroup& group) {
  // A dark red tile lit along its top and left in bright red: the grey
  // mailbox stands off the deeper ground and its red flag, outlined in
  // black as in the lists, off the tile.
  paintMailboxSquare16(group.images[0].pixels, 0, 0, pal::standard16[1], pal::standard16[9], pal::standard16[9]);
}
