#include "card16.h"

#include "../grid.h"
#include "../palette.h"

namespace {

const Grid kCard = {
    "................",
    "................",
    "................",
    ".KKKKKKKKKKKKKK.",
    ".KwwwwwwwwwwwsK.",
    ".KwRRwrrrrrwwsK.",
    ".KwRSwwwwwwwwsK.",
    ".KwwwwwwwwwwwsK.",
    ".KwBBBBBBBBwwsK.",
    ".KwwwwwwwwwwwsK.",
    ".KwBBBBBBwwwwsK.",
    ".KssssssssssssK.",
    ".KKKKKKKKKKKKKK.",
    "................",
    "................",
    "................",
};

const Grid kSmallCard = {
    "KKKKKKKKKKKK",
    "KwwwwwwwwwsK",
    "KwRRwrrrrwsK",
    "KwRSwwwwwwsK",
    "KwwwwwwwwwsK",
    "KwBBBBBBwwsK",
    "KssssssssssK",
    "KKKKKKKKKKKK",
};

Legend cardLegend(bool greyed) {
  Legend legend = {
      {'K', pal::paper.line}, {'w', pal::white},     {'s', pal::paper.shade}, {'R', pal::red.base},
      {'S', pal::red.shade},  {'r', pal::red.base},  {'B', pal::blue.base},
  };
  if (greyed)
    for (Ink& ink : legend) ink.colour = pal::greyed(ink.colour);
  return legend;
}

}  // namespace

void paintCard16(Image& img, int x, int y, bool greyed) {
  paintGrid(img, x, y, kCard, cardLegend(greyed), "card16");
}

void paintSmallCard16(Image& img, int x, int y) {
  paintGrid(img, x, y, kSmallCard, cardLegend(false), "card16 small");
}
