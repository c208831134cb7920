// How to draw, review and write an icon: iconset/art/README.md.
#include "../icons.h"
#include "../grid.h"
#include "../motifs/card_stack32.h"
#include "../palette.h"
#include "../primitives.h"
#include "../standard16_map.h"

namespace {

// The stack in 16 colours: the same drawing as the 256-colour images with
// each colour swapped by hand, the face's colours set over these (below).
std::vector<ColourSwap> swapsWithHair(Rgb hair) {
  return {
      {pal::paper.line, pal::standard16[7]},
      {pal::white, pal::standard16[15]},
      {pal::paper.base, pal::standard16[15]},
      {pal::paper.shade, pal::standard16[8]},
      {pal::brown.line, hair},
      {pal::skin.base, pal::standard16[15]},
      {pal::skin.shade, pal::standard16[7]},
      {pal::ink, pal::standard16[0]},
      {pal::blue.line, pal::standard16[4]},
      {pal::blue.base, pal::standard16[12]},
      {pal::blue.shade, pal::standard16[4]},
      {pal::red.base, pal::standard16[9]},
      {pal::metal.shade, pal::standard16[7]},
  };
}

// The small stack: the toolbar's three cards with their small figure crowd
// a 16-pixel image, so here one card stands behind a wider front card whose
// portrait is bigger: a head five pixels across with eyes, under dark hair,
// its cheeks and chin shaded as the large portrait's are, and a shirt edged
// all round in its dark blue, so that in 16 colours the face still has its
// edge on the white card and the shirt keeps its shape.
// clang-format off
const Grid kFrontCard16 = {
    "KKKKKKKKKKKKK",
    "KwwwwwwwwwwsK",
    "KwHHHHHwwwwsK",
    "KwHfffHwRRRsK",
    "KwfkfkfwwwwsK",
    "KwofffowgggsK",
    "KwwooowwwwwsK",
    "KwBBBBBwgggsK",
    "KBbbbbbBwwwsK",
    "KBbbbbbBssssK",
    "KKKKKKKKKKKKK",
};
// clang-format on

void paintCardStack16(Image& img) {
  fillRect(img, 3, 1, 12, 10, pal::white);
  vline(img, 13, 2, 8, pal::paper.shade);
  frameRect(img, 3, 1, 12, 10, pal::paper.line);
  const Legend legend = {
      {'K', pal::paper.line}, {'w', pal::white},      {'s', pal::paper.shade}, {'H', pal::brown.line},
      {'f', pal::skin.base},  {'o', pal::skin.shade}, {'k', pal::ink},         {'B', pal::blue.line},
      {'b', pal::blue.base},  {'R', pal::red.base},   {'g', pal::metal.shade},
  };
  paintGrid(img, 1, 4, kFrontCard16, legend, "icon116 16x16 cards");
}

// The faces in 16 colours.  The standard colours hold no skin tone, so the
// face is white, its cheeks, chin and the side away from the light in the
// light grey, which parts it from the white card, under solid dark hair:
// dark red at 16 pixels, as near as the 16 colours come to the 256-colour
// face's dark brown, black at 32.  In the plain yellow, with black eyes and
// its light dithered with white, the face read as a flat mask; ringed in
// dark red, the white face looked like a vampire's.
std::vector<ColourSwap> faceSwaps(Rgb hair, Rgb shade) {
  std::vector<ColourSwap> swaps = swapsWithHair(hair);
  swaps.insert(swaps.begin(), {pal::skin.shade, shade});
  return swaps;
}
const Legend kFaceTouches = {{'s', pal::standard16[8]}};
// The side away from the light, over the 16-pixel face from its left edge at
// the hair's top row.
// clang-format off
const Grid kFaceTouches16 = {
    ".......",
    "....s..",
    ".....s.",
    "....s..",
};
// Over the 32-pixel portrait, from its top left.
const Grid kFaceTouches32 = {
    "........",
    "........",
    ".....s..",
    "......s.",
    ".....ss.",
    ".....s..",
    "....s...",
    "....s...",
};
// clang-format on

}  // namespace

void drawIcon116(IconGroup& group) {
  Image& small = group.images[0].pixels;
  paintCardStack16(small);
  mapToStandard16(small, faceSwaps(pal::standard16[1], pal::standard16[8]), "icon116 16x16 4-bit");
  paintGrid(small, 2, 6, kFaceTouches16, kFaceTouches, "icon116 16x16 4-bit face");
  paintCardStack16(group.images[1].pixels);
  Image& large = group.images[2].pixels;
  paintCardStack32(large, 0, 0);
  mapToStandard16(large, faceSwaps(pal::standard16[0], pal::standard16[8]), "icon116 32x32 4-bit");
  paintGrid(large, 2, 15, kFaceTouches32, kFaceTouches, "icon116 32x32 4-bit face");
  paintCardStack32(group.images[3].pixels, 0, 0);
}
