#include "sparkle_tb.h"

#include <utility>
#include <vector>

#include "../grid.h"
#include "../palette.h"

namespace {

// Dark gold tips and a ring of the star's yellow keep the star readable on
// the grey face and over white paper alike; its core is a cross of pure
// white, the light of the star, which a greyed button keeps open, so that
// greyed it is still a star with a bright heart and not a speck.
// clang-format off
const Grid kSparkle = {
    "...G...",
    "...Y...",
    "..YWY..",
    "GYWWWYG",
    "..YWY..",
    "...Y...",
    "...G...",
};
// clang-format on

const Legend kSparkleInks = {{'G', pal::gold.shade}, {'Y', pal::sparkle}, {'W', pal::white}};

}  // namespace

void paintSparkleTb(Image& img, int x, int y) { paintGrid(img, x, y, kSparkle, kSparkleInks, "sparkle_tb"); }

void partSparkleTb(Image& img, int x, int y, Rgb background) {
  // Every pixel of the object under the star that touches the star across
  // an edge or a corner turns white: decided first, painted after, so the
  // parting never feeds itself.
  auto inStar = [&](int u, int v) {
    return u >= 0 && v >= 0 && v < gridHeight(kSparkle) && u < gridWidth(kSparkle) &&
           kSparkle[size_t(v)][size_t(u)] != '.';
  };
  std::vector<std::pair<int, int>> parting;
  for (int v = -1; v <= gridHeight(kSparkle); ++v)
    for (int u = -1; u <= gridWidth(kSparkle); ++u) {
      int px = x + u, py = y + v;
      if (inStar(u, v) || px < 0 || py < 0 || px >= img.width || py >= img.height) continue;
      if (img.at(px, py) == background) continue;
      bool touches = false;
      for (int dv = -1; dv <= 1 && !touches; ++dv)
        for (int du = -1; du <= 1 && !touches; ++du) touches = inStar(u + du, v + dv);
      if (touches) parting.push_back({px, py});
    }
  for (auto [px, py] : parting) img.set(px, py, pal::white);
}
