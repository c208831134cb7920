#pragma once
#include "../image.h"
#include "../palette.h"

// The small mailbox, seen from the side like the toolbar's: a box with a
// rounded top and its door at the left end, a red flag raised on its arm at
// the right, standing on a post.  The box's colour is a ramp (pal::red,
// pal::metal, kLightRedMailbox16); the flag stays red.  16x16 at (x, y),
// first and last columns empty.

// A lighter red for a box that is not the active one: the red ramp moved
// up a step.
constexpr pal::Ramp kLightRedMailbox16{pal::pink.hi, pal::red.hi, pal::red.base, pal::red.shade};

// paintMailbox16: the mailbox with its box in ramp.
void paintMailbox16(Image& img, int x, int y, const pal::Ramp& ramp);
