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

// paintSmallComputer16: an 11x12 grey monitor on its foot, a dark glass in
// a light case, its top left corner at (x, y): the machine itself as a
// badge in a corner of a cell, outlined and lit as the large ones are.
constexpr int kSmallComputer16Width = 11;
constexpr int kSmallComputer16Height = 12;
void paintSmallComputer16(Image& img, int x, int y);
