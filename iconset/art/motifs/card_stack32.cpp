#include "card_stack32.h"

#include "../grid.h"
#include "../palette.h"
#include "../primitives.h"

namespace {

constexpr int kFaceW = 23, kFaceH = 16;

// A card with its edge: the card's underside, two pixels down and right of
// its face, shows a one-pixel shaded band between the two outlines, like a
// slab seen from above and in front.
void cardSlab(Image& img, int x, int y) {
  fillRect(img, x + 2, y + 2, kFaceW, kFaceH, pal::paper.shade);
  frameRect(img, x + 2, y + 2, kFaceW, kFaceH, pal::paper.line);
  fillRect(img, x, y, kFaceW, kFaceH, pal::white);
  hline(img, x + 1, y + kFaceH - 2, kFaceW - 2, pal::paper.base);
  vline(img, x + kFaceW - 2, y + 1, kFaceH - 2, pal::paper.base);
  frameRect(img, x, y, kFaceW, kFaceH, pal::paper.line);
}

// The front card's portrait: dark hair, a face with two eyes, a blue shirt.
// The face's shade rings both cheeks, so a face drawn as pale as the card
// (the 16-colour image has no skin tone) still has its edge.
// clang-format off
const Grid kPortrait = {
    "..HHHH..",
    ".HHHHHH.",
    "HHffffHH",
    "HfkffkfH",
    "offffffo",
    ".offffo.",
    "..offo..",
    ".BBffBB.",
    "BbbbbbbB",
    "BbbbbbsB",
    "BbbbbbsB",
};
// clang-format on

}  // namespace

void paintCardStack32(Image& img, int x, int y) {
  cardSlab(img, x + 7, y);
  cardSlab(img, x + 3, y + 6);
  cardSlab(img, x, y + 13);
  const Legend legend = {
      {'H', pal::brown.line}, {'f', pal::skin.base}, {'o', pal::skin.shade}, {'k', pal::ink},
      {'B', pal::blue.line},  {'b', pal::blue.base}, {'s', pal::blue.shade},
  };
  paintGrid(img, x + 2, y + 15, kPortrait, legend, "card stack 32 portrait");
  // The name in red, the address in grey lines under it.
  fillRect(img, x + 12, y + 16, 8, 2, pal::red.base);
  hline(img, x + 12, y + 20, 8, pal::metal.shade);
  hline(img, x + 12, y + 23, 6, pal::metal.shade);
  hline(img, x + 12, y + 26, 7, pal::metal.shade);
}
