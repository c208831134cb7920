#include "pointing_hand_tb.h"

#include "../grid.h"
#include "../palette.h"

namespace {

// Index finger up, the other fingers curled into the palm, the thumb out on
// the left.  The lit side of every part is pure white ('w'): the finger's
// left edge, the top of each curled finger and of the thumb, and the line
// that parts the thumb from the palm, so that a greyed button, which keeps
// only the white, still shows the finger, the knuckles and the thumb.
// clang-format off
const Grid kHand = {
    "...LLLL......",
    "...LwwL......",
    "...LwdL......",
    "...LwdL......",
    "...LwdLLLL...",
    "...LwsLwwLLLL",
    "LLLLwsLwdLwwL",
    "LwwwLssssLwdL",
    "LLhswssssssdL",
    ".LLhwssssssdL",
    "..LLwssssssdL",
    "...LwssssssdL",
    "...LLwsssssLL",
    "....LddddddL.",
    "....LLLLLLLL.",
};
// clang-format on

const Legend kSkin = {
    {'L', pal::skin.line}, {'h', pal::skin.hi}, {'s', pal::skin.base}, {'d', pal::skin.shade}, {'w', pal::white}};

}  // namespace

void paintPointingHandUpTb(Image& img, int x, int y) { paintGrid(img, x, y, kHand, kSkin, "pointing hand"); }
