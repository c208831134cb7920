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

// paintBackMailboxTb and paintFrontMailboxTb: the two of a picture with
// two mailboxes, one above the other on the diagonal.  The back one is 7x11
// with its top left at (x, y), door at the right end and flag over the
// left; the front one is 10x12, door at the left end and flag over the
// right.  Placed with the front one's top left 8 columns right of and 5
// rows under the back one's, the two stand a pixel apart and leave the top
// right and bottom left corners free for what joins them.
constexpr int kBackMailboxTbWidth = 7;
constexpr int kBackMailboxTbHeight = 11;
void paintBackMailboxTb(Image& img, int x, int y, const pal::Ramp& ramp);
constexpr int kFrontMailboxTbWidth = 10;
constexpr int kFrontMailboxTbHeight = 12;
void paintFrontMailboxTb(Image& img, int x, int y, const pal::Ramp& ramp);
