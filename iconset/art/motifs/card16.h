#pragma once
#include "../image.h"

// The small letter card: a white card with a red stamp at the top right,
// two short lines of writing beside it and two blue lines of address under
// it, the 16-pixel cousin of the framed letter icons.  14 x 10 in a 16x16 box at (x, y), rows 3 to 12,
// so the box's edge columns stay empty and it fits a 15-row cell as is.

// paintCard16: the card in colour; its greyed twin is paintGreyedTwin's.
void paintCard16(Image& img, int x, int y);
