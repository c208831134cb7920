#pragma once
#include "../image.h"
#include "../palette.h"

// The small book: closed, seen from the front with its spine on the left, a
// title and the page block showing under the cover; or open, two pages of
// text lying on the coloured cover.  Either can stand upright on a small
// wooden ledge with one foot, the book's striped page edges showing.  The picture stands in a 16x16 box at (x, y) and keeps the
// box's first and last columns empty.

// paintBook16: the book with its cover in coverRamp; open shows it opened,
// onStand lifts it onto the stand.
void paintBook16(Image& img, int x, int y, const pal::Ramp& coverRamp, bool open, bool onStand);
