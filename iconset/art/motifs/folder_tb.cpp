#include "folder_tb.h"

#include <cstring>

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

// The same folder cut down, its tab and front cover's edge kept, for a pair
// that stands inside a tray's walls.
// clang-format off
const Grid kSmallFolder = {
    ".KKKK.....",
    "KhhhhKKKKK",
    "KhbbbbbbsK",
    "KffffffffK",
    "KhhhhhhhsK",
    "KhbbbbbbsK",
    "KhbbbbbbsK",
    "KssssssssK",
    "KKKKKKKKKK",
};
// clang-format on

Legend folderLegend(const pal::Ramp& ramp) {
  return Legend{{'K', ramp.line}, {'h', pal::white}, {'b', ramp.base}, {'s', ramp.shade}, {'f', ramp.shade}};
}

// pairOf: two folders of grid, the back one two pixels up and to the right.
// Where the back folder shows beside the front one's top and right edge,
// its pixels next to that edge are white, the highlight that parts the two;
// a greyed button keeps it, and the pair stays two folders.
void pairOf(Image& img, int x, int y, const Grid& grid, const pal::Ramp& ramp, const char* name) {
  const int w = int(std::strlen(grid[0])), h = int(grid.size());
  Image one = makeImage(w, h, pal::hole);
  paintGrid(one, 0, 0, grid, folderLegend(ramp), name);
  auto inFolder = [&](int u, int v) { return u >= 0 && v >= 0 && u < w && v < h && !(one.at(u, v) == pal::hole); };
  paintGrid(img, x + 2, y, grid, folderLegend(ramp), name);
  paintGrid(img, x, y + 2, grid, folderLegend(ramp), name);
  for (int v = 0; v < h + 2; ++v)
    for (int u = 0; u < w + 2; ++u) {
      bool back = inFolder(u - 2, v), front = inFolder(u, v - 2);
      if (back && !front && (inFolder(u - 1, v - 2) || inFolder(u, v - 1))) img.set(x + u, y + v, pal::white);
    }
}

}  // namespace

void paintFolderTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kFolder, folderLegend(ramp), "folder_tb");
}

void paintFoldersTb(Image& img, int x, int y, const pal::Ramp& ramp) { pairOf(img, x, y, kFolder, ramp, "folder_tb"); }

void paintSmallFoldersTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  pairOf(img, x, y, kSmallFolder, ramp, "folder_tb small");
}
