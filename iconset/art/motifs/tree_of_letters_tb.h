#pragma once
#include "../image.h"

// A tree of letters: a small letter at the top with two more hanging off a
// line below it, the picture of a message thread or folder tree.  A 10x17
// picture whose top left corner is (x, y).
constexpr int kTreeOfLettersTbWidth = 10;
constexpr int kTreeOfLettersTbHeight = 17;

// paintTreeOfLettersTb: paints the letters and the lines joining them.
void paintTreeOfLettersTb(Image& img, int x, int y);
