#pragma once
#include "../image.h"

// The toolbar pencil: yellow, lying diagonally with its point at the bottom
// left and its pink eraser at the top right.  An n x n picture with its top
// left at (x, y): 14 for the pencil on its own, 10 beside a note pad.
constexpr int kPencilTbSize = 14;
constexpr int kSmallPencilTbSize = 10;

// paintPencilTb: paints a pencil filling the n x n box (n >= 8).
void paintPencilTb(Image& img, int x, int y, int n);
