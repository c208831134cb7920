#include "binoculars16.h"

#include "../grid.h"
#include "../palette.h"

namespace {

const Grid kBinoculars = {
    "................",
    "................",
    "..KKKK....KKKK..",
    "..KhsK....KhsK..",
    ".KKKKKKKKKKKKKK.",
    ".KhbbsKhsKhbbsK.",
    ".KhbbsKKKKhbbsK.",
    ".KhbbsK..KhbbsK.",
    ".KhbbsK..KhbbsK.",
    ".KKKKKK..KKKKKK.",
    ".KWcccK..KWcccK.",
    ".KccCCK..KccCCK.",
    "..KKKK....KKKK..",
    "................",
    "................",
    "................",
};

}  // namespace

void paintBinoculars16(Image& img, int x, int y, bool lit) {
  const Legend legend = {
      {'K', pal::navy.line},
      {'h', pal::navy.hi},
      {'b', pal::navy.base},
      {'s', pal::navy.shade},
      {'c', lit ? pal::sparkle : pal::cyan.base},
      {'C', lit ? pal::gold.base : pal::cyan.shade},
      {'W', pal::white},
  };
  paintGrid(img, x, y, kBinoculars, legend, "binoculars16");
}
