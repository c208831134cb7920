#pragma once
#include "../image.h"

// The toolbar scissors: metal blades crossing at a dark pivot, red finger
// rings below.  A 16x17 picture whose top left corner is (x, y); painted at
// (cell left + 2, 1) it stands centred in a 20x19 toolbar cell.
constexpr int kScissorsTbWidth = 16;
constexpr int kScissorsTbHeight = 17;

// paintScissorsTb: paints the scissors; clipped by the image, never fails.
void paintScissorsTb(Image& img, int x, int y);
