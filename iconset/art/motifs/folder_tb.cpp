#include "folder_tb.h"

#include "../grid.h"

namespace {

// 'f' is the edge of the front cover, a step below the back's top.  The
// tab stands two rows above the back, so that greyed it is still a tab and
// not a corner of the outline.
// clang-format off
const Grid kFolder = {
    ".KKKKK.........",
    "KhhhhhK........",
    "KhbbbbhKKKKKKKK",
    "KhbbbbbbbbbbbsK",
    "KfffffffffffffK",
    "KhhhhhhhhhhhhsK",
    "KhbbbbbbbbbbbsK",
    "KhbbbbbbbbbbbsK",
    "KhbbbbbbbbbbbsK",
    "KhbbbbbbbbbbbsK",
    "KsssssssssssssK",
    "KKKKKKKKKKKKKKK",
};
// clang-format on

// The folder cut down for a button it shares with two other objects: the
// same tab, flap edge and white lit row, the body five rows shorter and
// only as wide as a small letter, so that it stands in a column of its own
// beside the other objects, background between them.
// clang-format off
const Grid kSmallFolder = {
    ".KKK...",
    "KhhhK..",
    "KhbbhKK",
    "KfffffK",
    "KhhhhsK",
    "KhbbbsK",
    "KKKKKKK",
};
// clang-format on

// Two folders lying one on the other as the folder of the new-folder button
// lies: the back one at the top left, in shade (no white on its lit side),
// its flap edge and the white lit row under it showing at its left end; the
// front one three columns right and five rows down, lit as the new folder
// is, a white line ('W') round it where it covers the back one.  Greyed, the
// back one is a dark folder with its tab, the front one keeps its white tab
// and flap line, and the white line keeps the two apart.
// clang-format off
const Grid kLyingPair = {
    ".KKKK..........",
    "KbbbbK.........",
    "KbbbbbKKKKKK...",
    "KbbbbbbbbbsK...",
    "KffWWWWWWffK...",
    "KhWWKKKKWWsK...",
    "KbWKhhhhKWWW...",
    "KbWKhbbbhKKKKKK",
    "KsWKffffffffffK",
    "KKWKhhhhhhhhhsK",
    "...KhbbbbbbbbsK",
    "...KssssssssssK",
    "...KKKKKKKKKKKK",
};
// clang-format on

Legend folderLegend(const pal::Ramp& ramp) {
  return Legend{{'K', ramp.line},  {'h', pal::white}, {'b', ramp.base},
                {'s', ramp.shade}, {'f', ramp.shade}, {'W', pal::white}};
}

}  // namespace

void paintFolderTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kFolder, folderLegend(ramp), "folder_tb");
}

void paintSmallFolderTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kSmallFolder, folderLegend(ramp), "folder_tb small");
}

void paintLyingFolderPairTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kLyingPair, folderLegend(ramp), "folder_tb pair");
}
