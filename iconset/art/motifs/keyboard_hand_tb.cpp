#include "keyboard_hand_tb.h"

#include "../grid.h"
#include "../palette.h"

namespace {

// The hand is the same bare hand as the editor bar's pointer, pointing down
// in a blue cuff and drawn over the keyboard so that its fingertip presses
// a key of the top row.
// Keys are light two-pixel blocks on the dark body, two staggered rows
// and a space bar, so the keyboard reads as keys and not as a grey dither.
const Grid kKeyboard = {
    "MMMMMMMMMMMMMMMM",
    "MhhkhhkhhkhhkhhM",
    "MkkkkkkkkkkkkkkM",
    "MkhhkhhkhhkhhkkM",
    "MkkkhhhhhhhhkkkM",
    "MMMMMMMMMMMMMMMM",
};

// The pointing hand of the editor bar turned to point down: the wrist in a
// blue cuff at the top, the curled fingers bulging to the right, the thumb
// tucked in on the left and the index finger reaching down onto a key.  The
// finger sits off to one side of the fist, which is what tells a hand from a
// stamp or a plunger at real size.
const Grid kHand = {
    "...LLLLLLLLL.",
    "...LcccccccL.",
    "...LbbbbbbbL.",
    "..LLhhhhhhhLL",
    ".LLhsssssssdL",
    ".LhssssssssdL",
    "LLhsssssLsLdL",
    "LhhhsssdLdLdL",
    "LLLLhsdLLLLLL",
    "...LhdLLL....",
    "...LhdL......",
    "...LhdL......",
    "...LhdL......",
    "....LL.......",
};

}  // namespace

void paintKeyboardHandTb(Image& img, int x, int y) {
  const Legend legend = {
      {'h', pal::metal.hi},   {'M', pal::metal.line}, {'k', pal::metal.shade},
  };
  const Legend hand = {
      {'L', pal::skin.line}, {'h', pal::skin.hi},  {'s', pal::skin.base}, {'d', pal::skin.shade},
      {'c', pal::blue.hi},   {'b', pal::blue.base},
  };
  paintGrid(img, x, y + 11, kKeyboard, legend, "keyboard_hand_tb keyboard");
  paintGrid(img, x + 1, y, kHand, hand, "keyboard_hand_tb hand");
}
