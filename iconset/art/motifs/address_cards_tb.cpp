#include "address_cards_tb.h"

#include "../grid.h"
#include "../palette.h"
#include "../primitives.h"

namespace {

// The front card only; the two behind it are plain frames.
// clang-format off
const Grid kFrontCard = {
    "KKKKKKKKKKKKK",
    "KwwwwwwwwwwsK",
    "KwHHHwwRRRwsK",
    "KwHffwwwwwwsK",
    "KwwfwwggggwsK",
    "KwBBBwwwwwwsK",
    "KBbbbBwgggwsK",
    "KBbbbBwwwwwsK",
    "KsssssssssssK",
    "KKKKKKKKKKKKK",
};
// clang-format on

// A card behind the front one: outline, white face, shaded right edge.
void shadedCard(Image& img, int x, int y, const pal::Ramp& ramp) {
  fillRect(img, x, y, 13, 10, pal::white);
  vline(img, x + 11, y + 1, 8, ramp.shade);
  frameRect(img, x, y, 13, 10, ramp.line);
}

}  // namespace

void paintAddressCardsTb(Image& img, int x, int y) {
  const Legend legend = {
      {'K', pal::paper.line}, {'w', pal::white},     {'s', pal::paper.shade},
      {'H', pal::brown.line}, {'f', pal::skin.base}, {'B', pal::blue.line},
      {'b', pal::blue.base},  {'R', pal::red.base},  {'g', pal::metal.shade},
  };
  shadedCard(img, x + 3, y, pal::paper);
  shadedCard(img, x + 1, y + 3, pal::paper);
  paintGrid(img, x, y + 6, kFrontCard, legend, "address_cards_tb");
}
