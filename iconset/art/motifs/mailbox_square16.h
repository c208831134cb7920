#pragma once
#include "../image.h"

// The grey side-view mailbox of the mail list (mailbox16) on an opaque
// coloured square, in the standard 16 colours: the small icons that tell
// two mail accounts apart by the colour behind the same mailbox.  Fills the
// whole 16x16 box at (x, y): nothing of it is see-through.

// paintMailboxSquare16: square is the standard colour of the ground (a
// dark one, so that the grey mailbox stands off it), edge the brighter
// standard colour of its lit top and left edge, flag the standard colour of
// the mailbox's flag, one that stands out from the square.
void paintMailboxSquare16(Image& img, int x, int y, Rgb square, Rgb edge, Rgb flag);
