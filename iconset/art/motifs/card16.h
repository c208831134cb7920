#pragma once
#include "../image.h"

// The small letter card: a white card with a red stamp at the top right,
// two short lines of writing beside it and two blue lines of address under
// it, the 16-pixel cousin of the framed letter icons.  14 x 10 in a 16x16 box at (x, y), rows 3 to 12,
// so the box's edge columns stay empty and it fits a 15-row cell as is.

// paintCard16: the card in colour.
void paintCard16(Image& img, int x, int y);

// paintCard16Greyed: the same card in greys picked by hand, its silhouette
// exactly the colour card's: white paper, the stamp the darkest grey round a
// white centre, a step darker than the card's edge, and the address lines
// darker than the writing.  The luminance map gives stamp, edge and lines
// one mid grey, and the card read as a blank grey frame.
void paintCard16Greyed(Image& img, int x, int y);
