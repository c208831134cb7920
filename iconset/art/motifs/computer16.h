#pragma once
#include "../image.h"
#include "../palette.h"

// The small computer of the mail lists: a grey monitor on a neck and foot,
// its screen showing one colour (which account or state it stands for).
// The picture stands in a 16x16 box at (x, y), keeps the box's first and
// last columns and its top row empty, so neighbouring cells never touch and
// it fits a 15-row cell painted one row higher.

// paintComputer16: the monitor with its screen lit in screenRamp.
void paintComputer16(Image& img, int x, int y, const pal::Ramp& screenRamp);

// paintSmallComputer16: a 9x9 all-grey monitor, its top left corner at
// (x, y): the machine itself as a small badge in a corner of a cell.
constexpr int kSmallComputer16Size = 9;
void paintSmallComputer16(Image& img, int x, int y);
