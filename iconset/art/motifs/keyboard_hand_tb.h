#pragma once
#include "../image.h"

// A keyboard with a hand resting on it, index finger up, the other
// fingers folded and the thumb out to the left.  An 18x18 picture whose top
// left corner is (x, y); painted at (cell left + 1, 1) it stands on the
// bottom row of a 20x19 toolbar cell.
constexpr int kKeyboardHandTbWidth = 18;
constexpr int kKeyboardHandTbHeight = 18;

// paintKeyboardHandTb: paints keyboard and hand; clipped by the image.
void paintKeyboardHandTb(Image& img, int x, int y);
