#pragma once
#include "../image.h"

// A tree of letters: a small letter at the top with more hanging off a line
// below it, the picture of a message thread or folder tree.

// paintTreeOfLettersTb: the tree on its own, three letters on a trunk;
// a 16x17 picture whose top left corner is (x, y).
constexpr int kTreeOfLettersTbWidth = 16;
constexpr int kTreeOfLettersTbHeight = 17;
void paintTreeOfLettersTb(Image& img, int x, int y);

// paintSmallTreeOfLettersTb: the tree beside another object, cut to two
// smaller letters so that it still reads at 1x; 9x14 at (x, y).
constexpr int kSmallTreeOfLettersTbWidth = 9;
constexpr int kSmallTreeOfLettersTbHeight = 14;
void paintSmallTreeOfLettersTb(Image& img, int x, int y);
