#pragma once
#include "../image.h"

// The toolbar "delete" picture: a bold red X with a dark red outline.  A
// 12x12 picture whose top left corner is (x, y); painted at (cell left + 4,
// 3) it stands centred in a 20x19 toolbar cell.
constexpr int kRedXTbWidth = 12;
constexpr int kRedXTbHeight = 12;

// paintRedXTb: paints the X; clipped by the image, never fails.
void paintRedXTb(Image& img, int x, int y);
