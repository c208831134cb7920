#pragma once
#include "../image.h"

// A keyboard with the pointing hand of the editor bar rising behind it at
// the right, finger up.  An 18x17 picture whose top left corner is
// (x, y); painted at (cell left + 1, 1) it fills a 20x19 toolbar cell inside
// its margin.
constexpr int kKeyboardHandTbWidth = 18;
constexpr int kKeyboardHandTbHeight = 17;

// paintKeyboardHandTb: paints keyboard and hand; clipped by the image.
void paintKeyboardHandTb(Image& img, int x, int y);
