#pragma once
#include "../image.h"

// The letter that is answered and passed on at once: the toolbar letter
// under a red arrow pointing back (left) and a blue arrow pointing out
// (right), side by side with a gap between them.  An 18x17 picture
// whose top left corner is (x - 1, y); painted at (cell left + 2, 1) it
// fills a 20x19 toolbar cell up to its one-pixel margin.
constexpr int kLetterArrowsTbWidth = 18;
constexpr int kLetterArrowsTbHeight = 17;

// paintLetterArrowsTb: paints letter and arrows; clipped by the image.
void paintLetterArrowsTb(Image& img, int x, int y);
