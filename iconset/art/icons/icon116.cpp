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
// the face is white, drawn out from the white card by its shade in the dark
// grey round the cheeks and chin, under hair in the given dark colour.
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

// Where the small card's face stands: its left column and the row of its chin.
constexpr int kFaceLeft = 3, kChinRow = 10;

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
  // The small face: a pale grey one under black hair read as a skull or a
  // robot, so it is white like the large one under hair in the dark red
  // that stands for the brown, its cheeks edged in the dark grey and its
  // chin in the light grey, so that it reads as a chin and not a jaw.
  Image& small = group.images[0].pixels;
  paintCardStack16(small);
  mapToStandard16(small, swapsWithHair(pal::standard16[1]), "icon116 16x16 4-bit");
  for (int i = 1; i < 4; ++i) small.set(kFaceLeft + i, kChinRow, pal::standard16[8]);
  paintCardStack16(group.images[1].pixels);
  paintCardStack32(group.images[2].pixels, 0, 0);
  mapToStandard16(group.images[2].pixels, swapsWithHair(pal::standard16[0]), "icon116 32x32 4-bit");
  paintCardStack32(group.images[3].pixels, 0, 0);
}
