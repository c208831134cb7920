#pragma once
#include "../image.h"
#include "../palette.h"

// The toolbar mailbox, seen from the side: a box with a rounded top on a
// post, its red flag raised on an arm.  12x15 with its top left at (x, y);
// body drawn in ramp (pal::metal for the grey mailbox).
constexpr int kMailboxTbWidth = 12;
constexpr int kMailboxTbHeight = 15;

// paintMailboxTb: paints the mailbox; clipped by the image.
void paintMailboxTb(Image& img, int x, int y, const pal::Ramp& ramp);

// The same mailbox at 9x13, for pictures with two of them.
constexpr int kSmallMailboxTbWidth = 9;
constexpr int kSmallMailboxTbHeight = 13;
void paintSmallMailboxTb(Image& img, int x, int y, const pal::Ramp& ramp);
