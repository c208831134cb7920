#include "wrench_tb.h"

#include "../grid.h"

namespace {

const Grid kWrench = {
    "......KKK...",
    ".....KhhK...",
    "....KhbK....",
    "....KhsK.KKK",
    "....KhbbKhhK",
    "....KhbbbbsK",
    "...KhbbssKK.",
    "..KhbsKKK...",
    ".KhbsK......",
    "KhbsK.......",
    "KhsK........",
    ".KK.........",
};

// The large wrench with two steps of its handle left out.
const Grid kSmallWrench = {
    "....KKK...",
    "...KhhK...",
    "..KhbK....",
    "..KhsK.KKK",
    "..KhbbKhhK",
    "..KhbbbbsK",
    ".KhbbssKK.",
    "KhbsKKK...",
    "KhsK......",
    ".KK.......",
};

Legend wrenchLegend(const pal::Ramp& ramp) {
  return Legend{{'K', ramp.line}, {'h', ramp.hi}, {'b', ramp.base}, {'s', ramp.shade}};
}

}  // namespace

void paintWrenchTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kWrench, wrenchLegend(ramp), "wrench_tb");
}

void paintSmallWrenchTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kSmallWrench, wrenchLegend(ramp), "wrench_tb small");
}
