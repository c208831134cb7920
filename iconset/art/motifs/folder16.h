#pragma once
#include "../image.h"
#include "../palette.h"

// The small folder of the folder lists and trees: a back panel with a tab on
// the left and a front panel over it, lit from the top left.  One grid for
// every colour (the ramp paints it), and a twin for the open state: the
// front panel swung down to the right so the back's inside shows, with a
// sheet standing in it.  The picture stands in a 16x16 box at (x, y) and
// leaves its last column empty (the closed one its first as well), so
// neighbouring cells never touch, and rows 0-1 (closed) or row 0 (open), so
// it also fits a 15-row cell painted one row higher.

// paintFolder16: the folder in ramp; open picks the open twin.
void paintFolder16(Image& img, int x, int y, const pal::Ramp& ramp, bool open);
