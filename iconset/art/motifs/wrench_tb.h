#pragma once
#include "../image.h"
#include "../palette.h"

// The toolbar wrench, drawn in ramp (green, cyan, ...).

// paintUprightWrenchTb: the wrench standing on end, jaws open at the top and
// a rounded end at the foot, 8x16 at (x, y): it stands beside or in front of
// a second object; a wrench lying across one greys into a single mass with it.
constexpr int kUprightWrenchTbWidth = 8;
constexpr int kUprightWrenchTbHeight = 16;
void paintUprightWrenchTb(Image& img, int x, int y, const pal::Ramp& ramp);
