// How to draw, review and write an icon: iconset/art/README.md.
#include "../icons.h"
#include "../grid.h"
#include "../motifs/card_stack32.h"
#include "../palette.h"
#include "../primitives.h"
#include "../standard16_map.h"

namespace {

// The stack in 16 colours: the same drawing as the 256-colour images with
// each colour swapped by hand.  The standard colours hold no skin tone, so
// the large face is white, drawn out from the white card by its shade in the
// dark grey round the cheeks and chin, under hair in the given dark colour;
// the small one takes the yellow over these swaps.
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

}  // namespace

void drawIcon116(IconGroup& group) {
  // The small face is the standard yellow, shaded in the olive round the
  // cheeks and chin, under hair in the dark red that stands for the brown:
  // five pixels wide, a white face ran into the white card and, with its
  // eyes and grey jaw, read as a skull, and a pale grey one as a robot.  The
  // yellow is the one light standard colour that reads as skin at this
  // size, apart from the card as the 256-colour face is.
  Image& small = group.images[0].pixels;
  paintCardStack16(small);
  std::vector<ColourSwap> swaps = swapsWithHair(pal::standard16[1]);
  swaps.insert(swaps.begin(), {{pal::skin.base, pal::standard16[11]}, {pal::skin.shade, pal::standard16[3]}});
  mapToStandard16(small, swaps, "icon116 16x16 4-bit");
  paintCardStack16(group.images[1].pixels);
  paintCardStack32(group.images[2].pixels, 0, 0);
  mapToStandard16(group.images[2].pixels, swapsWithHair(pal::standard16[0]), "icon116 32x32 4-bit");
  paintCardStack32(group.images[3].pixels, 0, 0);
}
