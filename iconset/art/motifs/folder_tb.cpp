#include "folder_tb.h"

#include "../grid.h"

namespace {

// 'f' is the edge of the front cover, a step below the back's top.
const Grid kFolder = {
    ".KKKKK.........",
    "KhhhhhKKKKKKKKK",
    "KhbbbbbbbbbbbsK",
    "KfffffffffffffK",
    "KhhhhhhhhhhhhsK",
    "KhbbbbbbbbbbbsK",
    "KhbbbbbbbbbbbsK",
    "KhbbbbbbbbbbbsK",
    "KhbbbbbbbbbbbsK",
    "KhbbbbbbbbbbbsK",
    "KsssssssssssssK",
    "KKKKKKKKKKKKKKK",
};

}  // namespace

void paintFolderTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  const Legend legend = {
      {'K', ramp.line}, {'h', ramp.hi}, {'b', ramp.base}, {'s', ramp.shade}, {'f', ramp.shade},
  };
  paintGrid(img, x, y, kFolder, legend, "folder_tb");
}

void paintFoldersTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintFolderTb(img, x + 2, y, ramp);
  paintFolderTb(img, x, y + 2, ramp);
}
