#pragma once
#include "../image.h"
#include "../palette.h"

// The toolbar wrench: an open-end spanner lying diagonally, jaws at the top
// right, handle to the bottom left, drawn in ramp (green, cyan, ...).

// paintSmallWrenchTb: the lying wrench, 13x13 with its top left at (x, y),
// for pictures where it lies over another object; clipped by the image.
constexpr int kSmallWrenchTbSize = 13;
void paintSmallWrenchTb(Image& img, int x, int y, const pal::Ramp& ramp);

// paintUprightWrenchTb: the wrench standing on end, jaws open at the top and
// a rounded end at the foot, 8x16 at (x, y): for a picture where it stands
// beside a second object and a lying wrench would shrink to a blob.
constexpr int kUprightWrenchTbWidth = 8;
constexpr int kUprightWrenchTbHeight = 16;
void paintUprightWrenchTb(Image& img, int x, int y, const pal::Ramp& ramp);
