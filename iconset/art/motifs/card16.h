#pragma once
#include "../image.h"

// The small address card: a white card with a red emblem and name at the
// top and blue lines of writing under it, the 16-pixel cousin of the
// toolbar's address card.  14 x 10 in a 16x16 box at (x, y), rows 3 to 12,
// so the box's edge columns stay empty and it fits a 15-row cell as is.

// paintCard16: the card in colour; its greyed twin is paintGreyedTwin's.
void paintCard16(Image& img, int x, int y);

// paintSmallCard16: a 12 x 8 card with the same marks, its top left corner
// at (x, y), for pictures that set the card on or in something.
constexpr int kSmallCard16Width = 12;
constexpr int kSmallCard16Height = 8;
void paintSmallCard16(Image& img, int x, int y);
