#pragma once
#include "../image.h"
#include "../palette.h"

// The small envelope of the mail strips, seen from the back: a V flap with a
// round wax seal on its tip (closed), or the flap folded up with a letter
// half pulled out (open).  Both stand in a 16x16 box whose top left corner is
// (x, y) and keep its first and last columns empty, so neighbouring cells
// never touch; the closed one keeps rows 0-2 and 13-15 empty and the open one
// rows 0 and 15.

// paintEnvelope16Closed: the closed envelope with a seal drawn in sealRamp.
void paintEnvelope16Closed(Image& img, int x, int y, const pal::Ramp& sealRamp);

// paintEnvelope16Open: the open envelope with a white letter in it.
void paintEnvelope16Open(Image& img, int x, int y);
// paintLowEnvelope16Open: the open envelope one row lower, rows 1 to 13,
// for the 15-row cells.
void paintLowEnvelope16Open(Image& img, int x, int y);
