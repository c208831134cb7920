#include "paper_clip.h"

#include <string>
#include <vector>

#include "../grid.h"
#include "../palette.h"

namespace {

// The wire is four pixels across: the metal's dark outline round a core
// two pixels wide, lit on the left and top (h) and a step darker on the far
// side (b).  The light core is what shows on a dark toolbar, where the
// outline melts into the ground, so it is wide enough to carry the clip's
// shape by itself.  The free end of the inner loop lies against the outer
// wire with no gap, which is what lets the drawing lie on its side in a
// 15-row cell; that closes the space inside the loops, a hole (o) through
// which the face shows.
const Grid kClip = {
    "..KKKKK......",
    ".KhhhhhK.....",
    "KhbbbbbbK....",
    "KhbKKKhbK....",
    "KhbKoKhbK....",
    "KhbKoKhbK.KK.",
    "KhbKoKhbKKhbK",
    "KhbKoKhbKKhbK",
    "KhbKoKhbKKhbK",
    "KhbKoKhbKKhbK",
    "KhbKooKKoKhbK",
    "KhbKoooooKhbK",
    "KhbKoooooKhbK",
    "KhbKKKKKKKhbK",
    "KhhhhhhhhhhbK",
    ".KbbbbbbbbbK.",
    "..KKKKKKKKK..",
};

}  // namespace

void paintPaperClip(Image& img, int x, int y, bool onItsSide) {
  const Legend legend = {{'K', pal::metal.line}, {'h', pal::metal.hi}, {'b', pal::metal.base}, {'o', pal::hole}};
  if (!onItsSide) {
    paintGrid(img, x, y, kClip, legend, "paper clip");
    return;
  }
  // Turned about the diagonal, so that the lit sides stay top and left.
  std::vector<std::string> rows(size_t(gridWidth(kClip)), std::string(size_t(gridHeight(kClip)), '.'));
  for (int j = 0; j < gridHeight(kClip); ++j)
    for (int i = 0; i < gridWidth(kClip); ++i) rows[size_t(i)][size_t(j)] = kClip[size_t(j)][i];
  Grid turned;
  for (const std::string& r : rows) turned.push_back(r.c_str());
  paintGrid(img, x, y, turned, legend, "paper clip on its side");
}
