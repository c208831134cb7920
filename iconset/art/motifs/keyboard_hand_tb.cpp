#include "keyboard_hand_tb.h"

#include "../grid.h"
#include "../palette.h"
#include "pointing_hand_tb.h"

namespace {

// Keys are light two-pixel blocks on the grey body in two staggered rows,
// so the keyboard reads as keys and not as a grey dither; it is kept low so
// that the finger has room above it.
const Grid kKeyboard = {
    "MMMMMMMMMMMMMMMMMM",
    "MhhkhhkhhkhhkhhkhM",
    "MkkkkkkkkkkkkkkkkM",
    "MkhhkhhkhhkhhkhhkM",
    "MkkkkkkkkkkkkkkkkM",
    "MMMMMMMMMMMMMMMMMM",
};

// A white shirt cuff laid over the wrist of the turned hand, so that the
// hand comes out of a sleeve and does not end in a bare stump; white with a
// grey outline shows on a light and a dark toolbar alike.
const Grid kCuff = {
    ".KKKKKKKKK.",
    ".KwwwwwwwK.",
    "LKKKKKKKKKL",
};

}  // namespace

void paintKeyboardHandTb(Image& img, int x, int y) {
  const Legend keys = {
      {'h', pal::metal.hi}, {'M', pal::metal.line}, {'k', pal::metal.shade},
  };
  const Legend cuff = {
      {'K', pal::paper.line}, {'w', pal::white}, {'L', pal::skin.line},
  };
  paintGrid(img, x, y + 11, kKeyboard, keys, "keyboard_hand_tb keyboard");
  // The hand above the keyboard, its fingertip on a key of the second row.
  const int handX = x + 4;
  paintPointingHandDownTb(img, handX, y);
  paintGrid(img, handX, y, kCuff, cuff, "keyboard_hand_tb cuff");
}
