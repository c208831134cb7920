/*
 * Paints a character-grid board with its clip, then lays a page with lines over it, each later
 * call covering what the earlier ones drew.
 */
#include "clipboard_tb.h"

#include "../grid.h"
#include "../palette.h"
#include "page_tb.h"

namespace {

// clang-format off
const Grid kBoard = {
    "....KKKKK...",
    "BBBKwmmmsKBB",
    "BhhKKKKKKKbB",
    "BhbbbbbbbbsB",
    "BhbbbbbbbbsB",
    "BhbbbbbbbbsB",
    "BhbbbbbbbbsB",
    "BhbbbbbbbbsB",
    "BhbbbbbbbbsB",
    "BhbbbbbbbbsB",
    "BhbbbbbbbbsB",
    "BhbbbbbbbbsB",
    "BhbbbbbbbbsB",
    "BssssssssssB",
    "BBBBBBBBBBBB",
};
// clang-format on

}  // namespace

void paintClipboardTb(Image& img, int x, int y) {
  const Legend legend = {
      {'B', pal::brown.line}, {'h', pal::white}, {'b', pal::brown.base}, {'s', pal::brown.shade},
      {'K', pal::metal.line}, {'w', pal::white}, {'m', pal::metal.base},
  };
  paintGrid(img, x, y, kBoard, legend, "clipboard_tb");
  // The sheet spans columns 6 to 15 and rows 5 to 15, so it overhangs the 12 x 15 board by four
  // columns and one row.
  paintPageTb(img, x + 6, y + 5, 10, 11, pal::paper);
  paintPageLinesTb(img, x + 6, y + 5, 10, 11, pal::blue.base);
}
