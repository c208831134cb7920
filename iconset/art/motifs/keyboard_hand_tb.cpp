#include "keyboard_hand_tb.h"

#include "../grid.h"
#include "../palette.h"
#include "pointing_hand_tb.h"

namespace {

// The keys are pure white on the dark case in straight rows over an even
// grid, with a long space bar in the bottom row, so that at 1x it reads as
// a keyboard and not as a grey block or a wall of staggered bricks; a
// greyed button keeps the keys and the space bar open.  The case has a dark
// outline and a pure white lit edge above and left of it, which keeps it
// off a grey or a black face.  It runs the full width in front of the
// hand, whole: behind the hand its keys showed as a stub at the left
// and read as a brick wall; its lit top edge parts it from the palm.
// clang-format off
const Grid kKeyboard = {
    ".wwwwwwwwwwwwwwwww",
    "wMMMMMMMMMMMMMMMMM",
    "wMhhkhhkhhkhhkhhkM",
    "wMkkkkkkkkkkkkkkkM",
    "wMhhkhhkhhkhhkhhkM",
    "wMkkkkkkkkkkkkkkkM",
    "wMhhkhhhhhhhhkhhkM",
    "wMMMMMMMMMMMMMMMMM",
};
// clang-format on

}  // namespace

void paintKeyboardHandTb(Image& img, int x, int y) {
  const Legend keys = {
      {'h', pal::white},
      {'w', pal::white},
      {'M', pal::ink},
      {'k', pal::metal.shade},
  };
  const int keyboardTop = kKeyboardHandTbHeight - gridHeight(kKeyboard);
  // The editor's hand as it is, upright, rising behind the keyboard at the
  // right: its finger, knuckles and thumb stay clear above it.  Every
  // version turned to press a key read as a blob or a stamp.
  const int handLeft = kKeyboardHandTbWidth - kPointingHandTbWidth;
  paintPointingHandUpTb(img, x + handLeft, y);
  paintGrid(img, x, y + keyboardTop, kKeyboard, keys, "keyboard_hand_tb keyboard");
}
