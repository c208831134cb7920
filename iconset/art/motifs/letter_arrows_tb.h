#pragma once
#include "../image.h"

// The letter that is answered and passed on at once: the toolbar letter
// with the red reply arrow turning back over it and two blue arrows
// pointing out on its right.  A 16x17 picture whose top left corner is
// (x, y); painted at (cell left + 2, 1) it stands centred in a 20x19
// toolbar cell.
constexpr int kLetterArrowsTbWidth = 16;
constexpr int kLetterArrowsTbHeight = 17;

// paintLetterArrowsTb: paints letter and arrows; clipped by the image.
void paintLetterArrowsTb(Image& img, int x, int y);
