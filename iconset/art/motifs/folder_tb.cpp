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

// Two folders standing in a tray, drawn as one picture: the back one up to
// the top, the front one four rows lower, both with their tabs at the left
// end, so that the front one's tab stands in front of the back one's body,
// its lit inside white, under the back one's tab.  Greyed, the pair is a
// folder's outline with a second tab and a second front inside it.  A white
// row parts the back one from the front one's top edge; the front one's flap
// edge and the white lit row under it stand above a tray's walls.
// clang-format off
const Grid kTrayFolders = {
    ".KKKK.......",
    "KhhhhK......",
    "KhbbbhKKKKKK",
    "KhbbbbbbbbsK",
    "KKKKKbbbbbsK",
    "KhhhhKbbbbsK",
    "KhhhhKhhhhhK",
    "KhbbbhKKKKKK",
    "KffffffffffK",
    "KhhhhhhhhhsK",
    "KhbbbbbbbbsK",
    "KhbbbbbbbbsK",
};
// clang-format on

Legend folderLegend(const pal::Ramp& ramp) {
  return Legend{{'K', ramp.line}, {'h', pal::white}, {'b', ramp.base}, {'s', ramp.shade}, {'f', ramp.shade}};
}

}  // namespace

void paintFolderTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kFolder, folderLegend(ramp), "folder_tb");
}

void paintTrayFoldersTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kTrayFolders, folderLegend(ramp), "folder_tb in a tray");
}
