#pragma once
#include "../image.h"

// The toolbar "copy" picture: two written sheets, the front one lower right
// of the back one.  A 16x16 picture whose top left corner is (x, y); painted
// at (cell left + 2, 1) it stands centred in a 20x19 toolbar cell.
constexpr int kTwoPagesTbWidth = 16;
constexpr int kTwoPagesTbHeight = 16;

// paintTwoPagesTb: paints both sheets; clipped by the image, never fails.
void paintTwoPagesTb(Image& img, int x, int y);
