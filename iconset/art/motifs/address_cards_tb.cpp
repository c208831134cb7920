#include "address_cards_tb.h"

#include "../grid.h"
#include "../palette.h"
#include "../primitives.h"

namespace {

// The front card only; the two behind it are plain frames.  The person on
// it is a bar of hair over a face white on its lit left and skin down its
// right, with two eyes, over the shoulders, and white parts it from the
// lines, so that a greyed button, which keeps the white open, shows a light
// face under dark hair on the card and not a dark lump.
// clang-format off
const Grid kFrontCard = {
    "KKKKKKKKKKKKK",
    "KwHHHHwRRRwsK",
    "KwwwwfwwwwwsK",
    "KwkwkfwggggsK",
    "KwwwffwwwwwsK",
    "KwBBBBwgggwsK",
    "KBbbbbBwwwwsK",
    "KwwwwwwggggsK",
    "KsssssssssssK",
    "KKKKKKKKKKKKK",
};
// clang-format on

// A card behind the front one: a white face in its outline, with no shaded
// edge of its own, so that greyed each card behind shows as one edge with
// the white of its face inside it, stacked and offset, not as a band.
void plainCard(Image& img, int x, int y, const pal::Ramp& ramp) {
  fillRect(img, x, y, 13, 10, pal::white);
  frameRect(img, x, y, 13, 10, ramp.line);
}

}  // namespace

void paintAddressCardsTb(Image& img, int x, int y) {
  const Legend legend = {
      {'K', pal::paper.line},  {'w', pal::white},     {'s', pal::paper.shade}, {'H', pal::brown.line},
      {'f', pal::skin.base},   {'B', pal::blue.line}, {'b', pal::blue.base},   {'R', pal::red.base},
      {'g', pal::metal.shade}, {'k', pal::ink},
  };
  plainCard(img, x + 3, y, pal::paper);
  plainCard(img, x + 1, y + 3, pal::paper);
  paintGrid(img, x, y + 6, kFrontCard, legend, "address_cards_tb");
}
