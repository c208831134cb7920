#pragma once
#include "../image.h"
#include "../palette.h"

// The toolbar mailboxes, drawn as the mail list's (mailbox16) at toolbar
// sizes: seen from the side, a box wider than tall with a rounded (tunnel)
// top, its door at the front end behind a seam, the red flag raised on its
// pole, on a post.  The box is drawn in ramp (pal::metal for
// the grey mailbox); the flag stays red.  Clipped by the image.

// paintMailboxTb: the mailbox of a picture with one mailbox and a second
// object standing in front of its back (right) end, as large as a button
// holds: 15x17 with its top left at (x, y), the door at the left end and
// the flag over the middle of the side, clear of the right end.
constexpr int kMailboxTbWidth = 15;
constexpr int kMailboxTbHeight = 17;
void paintMailboxTb(Image& img, int x, int y, const pal::Ramp& ramp);

// paintSmallMailboxTb: one of the two of a picture with two mailboxes side
// by side under an arrow: 10x12 with its top left at (x, y), the door at
// the left end (at the right with doorRight) and the small flag raised over
// the other end.
constexpr int kSmallMailboxTbWidth = 10;
constexpr int kSmallMailboxTbHeight = 12;
void paintSmallMailboxTb(Image& img, int x, int y, const pal::Ramp& ramp, bool doorRight);
