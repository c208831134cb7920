#pragma once
#include "../image.h"
#include "../palette.h"

// The toolbar mailboxes, drawn as the mail list's (mailbox16) at toolbar
// sizes: seen from the side, a box with a rounded top and its door's seam
// at the left end, the red flag raised on its arm at the right end, on a
// short post with a foot.  The box is drawn in ramp (pal::metal for the grey
// mailbox); the flag stays red.  Clipped by the image.

// paintMailboxTb: the mailbox of a picture with one mailbox and a second,
// smaller object: 10x13 with its top left at (x, y).
constexpr int kMailboxTbWidth = 10;
constexpr int kMailboxTbHeight = 13;
void paintMailboxTb(Image& img, int x, int y, const pal::Ramp& ramp);

// paintSmallMailboxTb: the mailbox at 8x11, for pictures with two of them
// side by side or with a large second object: the box long and low with a
// round top, the flag on a tall arm beside its far end, a tall plain post;
// mirrored turns it to face the other way (door at the right, flag at the
// left).
constexpr int kSmallMailboxTbWidth = 8;
constexpr int kSmallMailboxTbHeight = 11;
void paintSmallMailboxTb(Image& img, int x, int y, const pal::Ramp& ramp, bool mirrored = false);
