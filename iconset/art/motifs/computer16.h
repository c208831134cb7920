#pragma once
#include "../image.h"
#include "../palette.h"

// The small computer of the mail lists: a grey monitor on a neck and foot,
// its screen showing one colour (which account or state it stands for).
// The picture stands in a 16x16 box at (x, y) and keeps a pixel clear of
// its edges.

// paintComputer16: the monitor with its screen lit in screenRamp.
void paintComputer16(Image& img, int x, int y, const pal::Ramp& screenRamp);
// paintLowComputer16: the same with a screen one row lower, rows 1 to 13,
// for the 15-row cells.
void paintLowComputer16(Image& img, int x, int y, const pal::Ramp& screenRamp);

// paintSmallComputer16: an 11x11 all-grey monitor with a pale glass, its
// top left corner at (x, y): the machine itself as a badge in a corner of a
// cell, big and light enough to name at real size.
constexpr int kSmallComputer16Size = 11;
void paintSmallComputer16(Image& img, int x, int y);
