/*
 * Paints one fixed grid whose letters take their colours from the inks passed in, so the same
 * drawing serves the palette ramps and the standard 16. A caller gets a set of inks from one of
 * the two helpers and hands it to the painter.
 */
#include "letter_card16.h"

#include "../grid.h"
#include "../palette.h"

namespace {

// clang-format off
const Grid kCard = {
    "FFFFFFFFFFFFFFFF",
    "FffffffffffffffF",
    "FfwwwwwwwwwwwwfF",
    "FfwkkkkwwRRRRsfF",
    "FfwwwwwwwRrrRsfF",
    "FfwkkkwwwRrrRsfF",
    "FfwwwwwwwRRRRsfF",
    "FfwwwwwwwwwwwsfF",
    "FfwwwbbbbbbbwsfF",
    "FfwwwwwwwwwwwsfF",
    "FfwwwbbbbbbwwsfF",
    "FfwwwwwwwwwwwsfF",
    "FfwwwbbbbbbbwsfF",
    "FfssssssssssssfF",
    "FffffffffffffffF",
    "FFFFFFFFFFFFFFFF",
};
// clang-format on

}  // namespace

LetterCardInks letterCardInks8(Rgb frameOuter, Rgb frameInner) {
  // Filled by position in the order LetterCardInks declares its fields; as every field is an Rgb,
  // reordering them would swap colours without a compile error.
  return {frameOuter,    frameInner,    pal::white,       pal::paper.shade,
          pal::red.line, pal::red.base, pal::metal.shade, pal::blue.base};
}

LetterCardInks letterCardInks4(Rgb frameOuter, Rgb frameInner) {
  return {frameOuter,         frameInner,         pal::standard16[15], pal::standard16[8],
          pal::standard16[1], pal::standard16[9], pal::standard16[7],  pal::standard16[12]};
}

void paintLetterCard16(Image& img, int x, int y, const LetterCardInks& inks) {
  const Legend legend = {
      {'F', inks.frameOuter}, {'f', inks.frameInner}, {'w', inks.card},    {'s', inks.cardShade},
      {'R', inks.stampEdge},  {'r', inks.stamp},      {'k', inks.writing}, {'b', inks.address},
  };
  paintGrid(img, x, y, kCard, legend, "letter card 16");
}
