#pragma once
#include "../image.h"

// The stack of address cards at 32x32: the toolbar's stack (address_cards_tb)
// drawn again at twice the size, each card now showing its thickness as a
// shaded edge along its bottom and right, so the pile reads as cards lying
// on one another.  Fills the 32x32 box at (x, y) except the corners the
// staggered cards leave open.
void paintCardStack32(Image& img, int x, int y);
