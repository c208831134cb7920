#pragma once
#include "../image.h"
#include "../palette.h"

// The toolbar mailbox, seen from the side: a box with a rounded top on a
// post, its red flag raised on its arm.  11x16 with its top left at (x, y);
// body drawn in ramp (pal::metal for the grey mailbox).
constexpr int kMailboxTbWidth = 11;
constexpr int kMailboxTbHeight = 16;

// paintMailboxTb: paints the mailbox; clipped by the image.
void paintMailboxTb(Image& img, int x, int y, const pal::Ramp& ramp);

// A smaller mailbox, 8x13 with its flag, for pictures with two of them
// facing each other: facingRight puts the door on the right and the flag on
// the left.
constexpr int kSmallMailboxTbWidth = 8;
constexpr int kSmallMailboxTbHeight = 13;
void paintSmallMailboxTb(Image& img, int x, int y, const pal::Ramp& ramp, bool facingRight);
