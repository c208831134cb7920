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

// paintTrayFoldersTb: two folders as they stand in a tray, 12x12 with its
// top left at (x, y): the back one up to the top, the front one four rows
// lower, both tabs at the left end, a white row between the back one and the
// front one's top edge.  Their last row stands behind a tray's front panel
// and its parting white row: paint the tray after them, its walls a column
// clear of them on either side.
constexpr int kTrayFoldersTbWidth = 12;
constexpr int kTrayFoldersTbHeight = 12;
void paintTrayFoldersTb(Image& img, int x, int y, const pal::Ramp& ramp);
