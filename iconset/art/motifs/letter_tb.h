#pragma once
#include "../image.h"

// The toolbar letter: an envelope seen from the front, its flap a V of
// darker lines over the white body.  Every toolbar picture of a mail
// message uses one of these two sizes.

// paintLetterTb: the 12x9 letter with its top left corner at (x, y).
constexpr int kLetterTbWidth = 12;
constexpr int kLetterTbHeight = 9;
void paintLetterTb(Image& img, int x, int y);

// paintSmallLetterTb: the 7x6 letter that stands beside a folder, at (x, y).
constexpr int kSmallLetterTbWidth = 7;
constexpr int kSmallLetterTbHeight = 6;
void paintSmallLetterTb(Image& img, int x, int y);
