#include "keyboard_hand_tb.h"

#include "../grid.h"
#include "../palette.h"
#include "pointing_hand_tb.h"

namespace {

// Keys are white two-pixel blocks on the grey body in three staggered rows,
// so the keyboard reads as keys and not as a grey dither, and keeps them
// when a greyed button leaves only its white open.  It runs the full
// width behind the hand: its keys show at the left of the hand and its last
// row below it.
// clang-format off
const Grid kKeyboard = {
    "MMMMMMMMMMMMMMMMMM",
    "MhhkhhkhhkhhkhhkhM",
    "MkkkkkkkkkkkkkkkkM",
    "MkhhkhhkhhkhhkhhkM",
    "MkkkkkkkkkkkkkkkkM",
    "MhhkhhkhhkhhkhhkhM",
    "MMMMMMMMMMMMMMMMMM",
};
// clang-format on

}  // namespace

void paintKeyboardHandTb(Image& img, int x, int y) {
  const Legend keys = {
      {'h', pal::white},
      {'M', pal::metal.line},
      {'k', pal::metal.shade},
  };
  const int keyboardTop = kKeyboardHandTbHeight - gridHeight(kKeyboard);
  paintGrid(img, x, y + keyboardTop, kKeyboard, keys, "keyboard_hand_tb keyboard");
  // The editor's hand as it is, upright, so that it reads as the same hand;
  // every version turned to press a key read as a blob or a stamp.
  const int handLeft = kKeyboardHandTbWidth - kPointingHandTbWidth;
  Image hand = makeImage(kPointingHandTbWidth, kPointingHandTbHeight, pal::hole);
  paintPointingHandUpTb(hand, 0, 0);
  // The keyboard pixel just left of the hand on each row is white, the
  // highlight that parts the two: a greyed button keeps it open, and the
  // hand does not melt into the keyboard there.
  for (int v = keyboardTop; v < kPointingHandTbHeight; ++v)
    for (int u = 0; u < kPointingHandTbWidth; ++u)
      if (!(hand.at(u, v) == pal::hole)) {
        if (handLeft + u > 0) img.set(x + handLeft + u - 1, y + v, pal::white);
        break;
      }
  paintPointingHandUpTb(img, x + handLeft, y);
}
