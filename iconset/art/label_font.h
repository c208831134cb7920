#pragma once
#include "image.h"

// A 3x5 pixel font for the labels of the review sheets (cell numbers and
// the names of the button faces); it is never drawn into the artwork.

// paintLabel: text with its top left corner at (x, y), each font pixel a
// scale x scale square of colour, one font pixel between characters.
// Digits, the letters the sheets use (small ones drawn as capitals), space
// and '-'; any other character
// is drawn as a filled box, so a missing glyph shows instead of vanishing.
void paintLabel(Image& img, int x, int y, const char* text, int scale, Rgb colour);
// labelWidth: how many pixels wide paintLabel draws text at scale.
int labelWidth(const char* text, int scale);
// kLabelHeight: the font's height in font pixels.
constexpr int kLabelHeight = 5;
