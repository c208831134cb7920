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

// paintSmallFolderTb: the folder 7x7 at (x, y), for a button it shares with
// two other objects.
constexpr int kSmallFolderTbWidth = 7;
constexpr int kSmallFolderTbHeight = 7;
void paintSmallFolderTb(Image& img, int x, int y, const pal::Ramp& ramp);

// paintLyingFolderPairTb: two folders lying one on the other, 15x13 with its
// top left at (x, y): the back one at the top left, the front one three
// columns right and five rows down, both tabs at their top left, a white
// line round the front one where it covers the back one.  Over a tray, the
// front one's last row stands where the tray's parting white row goes.
constexpr int kLyingFolderPairTbWidth = 15;
constexpr int kLyingFolderPairTbHeight = 13;
void paintLyingFolderPairTb(Image& img, int x, int y, const pal::Ramp& ramp);
