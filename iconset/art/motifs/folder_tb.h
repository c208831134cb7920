#pragma once
#include "../image.h"
#include "../palette.h"

// The toolbar folder: a closed file folder with its tab at the top left.
// 15x12 with its top left at (x, y), drawn in ramp (pal::yellow for the
// plain folder) with its lit top and left edges in pure white, which a
// greyed button keeps: the tab and the front cover's edge still show.
constexpr int kFolderTbWidth = 15;
constexpr int kFolderTbHeight = 12;

// paintFolderTb: paints one folder; clipped by the image.
void paintFolderTb(Image& img, int x, int y, const pal::Ramp& ramp);

// paintFoldersTb: two folders, the back one two pixels up and to the
// right, parted from the front one by a white line along its top and right
// edge: 17x14 with its top left at (x, y).
constexpr int kFoldersTbWidth = 17;
constexpr int kFoldersTbHeight = 14;
void paintFoldersTb(Image& img, int x, int y, const pal::Ramp& ramp);

// paintSmallFoldersTb: the pair cut down to 12x11, for a picture where they
// stand in a tray between its walls, a pixel of background on either side,
// so that the tray keeps its own shape when greyed.
constexpr int kSmallFoldersTbWidth = 12;
constexpr int kSmallFoldersTbHeight = 11;
void paintSmallFoldersTb(Image& img, int x, int y, const pal::Ramp& ramp);
