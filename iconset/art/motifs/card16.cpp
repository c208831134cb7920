#include "card16.h"

#include "../grid.h"
#include "../palette.h"

namespace {

// A letter card as the framed letter icons draw it: a red stamp in the top
// right corner, two short lines of writing beside it and two blue lines of
// address below, so that it reads as a letter and not as a blank card.
// clang-format off
const Grid kCard = {
    "................",
    "................",
    "................",
    ".KKKKKKKKKKKKKK.",
    ".KwwwwwwwwwwwsK.",
    ".KwiiiwwwwRRRsK.",
    ".KwwwwwwwwRrRsK.",
    ".KwiiwwwwwRRRsK.",
    ".KwwwBBBBBBBwsK.",
    ".KwwwwwwwwwwwsK.",
    ".KwwwBBBBBBwwsK.",
    ".KssssssssssssK.",
    ".KKKKKKKKKKKKKK.",
    "................",
    "................",
    "................",
};
// clang-format on

Legend cardLegend() {
  return {
      {'K', pal::paper.line}, {'w', pal::white},       {'s', pal::paper.shade}, {'R', pal::red.shade},
      {'r', pal::red.base},   {'i', pal::metal.shade}, {'B', pal::blue.base},
  };
}

}  // namespace

void paintCard16(Image& img, int x, int y) { paintGrid(img, x, y, kCard, cardLegend(), "card16"); }

void paintCard16Greyed(Image& img, int x, int y) {
  const Legend legend = {
      {'K', pal::greyed(pal::paper.line)}, {'w', pal::white}, {'s', pal::greyed(pal::paper.shade)},
      {'R', pal::greyed(pal::black)},      {'r', pal::white}, {'i', pal::greyed(pal::metal.base)},
      {'B', pal::greyed(pal::blue.shade)},
  };
  paintGrid(img, x, y, kCard, legend, "card16 greyed");
}
