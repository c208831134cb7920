/*
 * Draws the toolbar scissors in one pass from a character grid, with blades in metal greys, rings
 * in the red ramp and a marker colour filling the ring holes.
 */
#include "scissors_tb.h"

#include "../grid.h"
#include "../palette.h"

namespace {

// The finger rings' holes ('o') are see-through: the face shows in them.
// clang-format off
const Grid kScissors = {
    "..K..........K..",
    "..KK........KK..",
    "..KwK......KwK..",
    "...KwmK..KwmK...",
    "....KwmKKwmK....",
    ".....KwPPmK.....",
    "......KPPK......",
    "......RbbR......",
    ".....RbRRbR.....",
    "....RbR..RbR....",
    ".RRRRbR..RbRRRR.",
    "RhhhhbR..RhhhhbR",
    "RhooosR..RhooosR",
    "RhooosR..RhooosR",
    "RbooosR..RbooosR",
    "RbssssR..RbssssR",
    ".RRRRR....RRRRR.",
};
// clang-format on

}  // namespace

void paintScissorsTb(Image& img, int x, int y) {
  // 'o' maps to pal::hole, a marker that must not survive into the finished strip, which holds its
  // key colour there instead.
  const Legend legend = {
      {'K', pal::metal.line}, {'w', pal::white},    {'m', pal::metal.base}, {'P', pal::black}, {'R', pal::red.line},
      {'h', pal::red.hi},     {'b', pal::red.base}, {'s', pal::red.shade},  {'o', pal::hole},
  };
  paintGrid(img, x, y, kScissors, legend, "scissors_tb");
}
