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
      {'K', ramp.line}, {'h', pal::white}, {'b', ramp.base}, {'s', ramp.shade}, {'f', ramp.shade},
  };
  paintGrid(img, x, y, kFolder, legend, "folder_tb");
}

void paintFoldersTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  Image one = makeImage(kFolderTbWidth, kFolderTbHeight, pal::hole);
  paintFolderTb(one, 0, 0, ramp);
  auto inFolder = [&](int u, int v) {
    return u >= 0 && v >= 0 && u < kFolderTbWidth && v < kFolderTbHeight && !(one.at(u, v) == pal::hole);
  };
  paintFolderTb(img, x + 2, y, ramp);
  paintFolderTb(img, x, y + 2, ramp);
  // Where the back folder shows beside the front one's top and right edge,
  // its pixels next to that edge are white, the highlight that parts the
  // two; a greyed button keeps it, and the pair stays two folders.
  for (int v = 0; v < kFoldersTbHeight; ++v)
    for (int u = 0; u < kFoldersTbWidth; ++u) {
      bool back = inFolder(u - 2, v), front = inFolder(u, v - 2);
      if (back && !front && (inFolder(u - 1, v - 2) || inFolder(u, v - 1))) img.set(x + u, y + v, pal::white);
    }
}
