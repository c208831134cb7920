#include "card_tb.h"

#include "../grid.h"
#include "../palette.h"

namespace {

// The portrait stands a column in from the card's edge.  Its face is white
// on the lit left and skin down the right, so that greyed, where only the
// white stays open, it is a light face with two eyes under a bar of hair,
// over a bust, and not a dark head run into the card's outline.
// clang-format off
const Grid kAddressCard = {
    "KKKKKKKKKKKKKKK",
    "KwwwwwwwwwwwwsK",
    "KwHHHHHwRRRRRsK",
    "KwwwwwfwwwwwwsK",
    "KwwkwkfwggggwsK",
    "KwwwwfwwwwwwwsK",
    "KwBbbbBwgggggsK",
    "KwBbbbBwwwwwwsK",
    "KwBbbbBwgggwwsK",
    "KsssssssssssssK",
    "KKKKKKKKKKKKKKK",
};
// clang-format on

// A photo card, upright so it stands apart from the address cards: the
// girl's head and shoulders, her hair framing the face and falling to the
// shoulders, a red ribbon in it.  White card shows on both sides of the head,
// above it, beside the neck and under the shoulders, so that a greyed button,
// which keeps only the white, still shows a head on shoulders.  Her face is
// white but for the skin down its unlit right side, so that greyed it is a
// light face with dark eyes and mouth inside the frame of her hair.
// clang-format off
const Grid kPortraitCard = {
    "KKKKKKKKKKKKKK",
    "KwwwwwwwwwwwsK",
    "KwwwwGGGGwwwsK",
    "KwwwGwwYYRwwsK",
    "KwwGYYYYYYGwsK",
    "KwwGYwwwfYGwsK",
    "KwwGwkwkfYGwsK",
    "KwwGYwwwfYGwsK",
    "KwwGYwmmfYGwsK",
    "KwwGYYffYYGwsK",
    "KwwwwPffPwwwsK",
    "KwPPPPPPPPPPsK",
    "KwwwwwwwwwwwsK",
    "KKKKKKKKKKKKKK",
};
// clang-format on

// clang-format off
const Grid kWritingCard = {
    "KKKKKKKKKKKKKKK",
    "KwwwwwwwwwwwwsK",
    "KwRRRRRwwwwwwsK",
    "KwwwwwwwwwwwwsK",
    "KwggggggggwwwsK",
    "KwwwwwwwwwwwwsK",
    "KwgggggggwwwwsK",
    "KwwwwwwwwwwwwsK",
    "KwggggggwwwwwsK",
    "KsssssssssssssK",
    "KKKKKKKKKKKKKKK",
};
// clang-format on

const Legend& cardLegend() {
  static const Legend legend = {
      {'K', pal::paper.line},  {'w', pal::white},      {'s', pal::paper.shade}, {'H', pal::brown.line},
      {'f', pal::skin.base},   {'B', pal::blue.line},  {'b', pal::blue.base},   {'R', pal::red.base},
      {'g', pal::metal.shade}, {'G', pal::gold.shade}, {'Y', pal::gold.base},   {'k', pal::ink},
      {'m', pal::red.base},    {'P', pal::pink.base},
  };
  return legend;
}

}  // namespace

void paintAddressCardTb(Image& img, int x, int y) {
  paintGrid(img, x, y, kAddressCard, cardLegend(), "card_tb address");
}

void paintPortraitCardTb(Image& img, int x, int y) {
  paintGrid(img, x, y, kPortraitCard, cardLegend(), "card_tb portrait");
}

void paintWritingCardTb(Image& img, int x, int y) {
  paintGrid(img, x, y, kWritingCard, cardLegend(), "card_tb writing");
}
