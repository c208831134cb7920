#include "keyboard_hand_tb.h"

#include "../grid.h"
#include "../palette.h"

namespace {

// Keys are light two-pixel blocks on the grey body: two staggered rows and
// a space bar, so the keyboard reads as keys and not as a grey dither.
const Grid kKeyboard = {
    "MMMMMMMMMMMMMMMMMM",
    "MhhkhhkhhkhhkhhkhM",
    "MkkkkkkkkkkkkkkkkM",
    "MkhhkhhkhhkhhkhhkM",
    "MkkkkkkkkkkkkkkkkM",
    "MkkkhhhhhhhhhhkkkM",
    "MMMMMMMMMMMMMMMMMM",
};

// A small hand seen from the back, pointing down out of a blue cuff: the
// index finger runs straight on down the left side and presses a key, the
// other fingers are curled under the knuckles on the right.  Kept small
// beside the keyboard, so that finger, knuckles and cuff each show at real
// size and the hand does not fill the cell as one skin-coloured blob.
const Grid kHand = {
    ".LLLLLLL.",
    ".LcccccL.",
    ".LbbbbbL.",
    "LLhhhhhLL",
    "LhhssssdL",
    "LhsssssdL",
    "LhsLsLsLL",
    "LhdLdLdL.",
    "LhdLLLL..",
    "LhdL.....",
    "LhdL.....",
    ".LL......",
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
  paintGrid(img, x, y + 10, kKeyboard, legend, "keyboard_hand_tb keyboard");
  paintGrid(img, x + 6, y, kHand, hand, "keyboard_hand_tb hand");
}
