#include "keyboard_hand_tb.h"

#include "../grid.h"
#include "../palette.h"
#include "pointing_hand_tb.h"

namespace {

// Keys are light two-pixel blocks on the grey body in three staggered rows,
// so the keyboard reads as keys and not as a grey dither.  It runs the full
// width behind the hand: its keys show at the left of the hand and its last
// row below it.
const Grid kKeyboard = {
    "MMMMMMMMMMMMMMMMMM",
    "MhhkhhkhhkhhkhhkhM",
    "MkkkkkkkkkkkkkkkkM",
    "MkhhkhhkhhkhhkhhkM",
    "MkkkkkkkkkkkkkkkkM",
    "MhhkhhkhhkhhkhhkhM",
    "MMMMMMMMMMMMMMMMMM",
};

}  // namespace

void paintKeyboardHandTb(Image& img, int x, int y) {
  const Legend keys = {
      {'h', pal::metal.hi}, {'M', pal::metal.line}, {'k', pal::metal.shade},
  };
  paintGrid(img, x, y + kKeyboardHandTbHeight - gridHeight(kKeyboard), kKeyboard, keys, "keyboard_hand_tb keyboard");
  // The editor's hand as it is, upright, so that it reads as the same hand;
  // every version turned to press a key read as a blob or a stamp.
  paintPointingHandUpTb(img, x + kKeyboardHandTbWidth - kPointingHandTbWidth, y);
}
