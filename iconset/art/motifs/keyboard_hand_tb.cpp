#include "keyboard_hand_tb.h"

#include "../grid.h"
#include "../palette.h"

namespace {

// The hand stands on the keyboard with its lit parts in pure white, so that
// a greyed button, which keeps only the white, still shows a hand: the
// raised index finger, two pixels wide inside its outline, lit down its
// left side from a white nail at the tip; the three folded fingers as a row
// of knuckles stepping down to the right, each lit along its top and left
// inside its own outline, which parts it from the next; the thumb out to
// the left, lit along its top.  Every white pixel has ink above and to its
// left, so that greyed it takes the etched highlight and none shows as a
// dark speck on a black face.  Behind the keyboard the hand showed only its
// finger and read as a stalk.
// clang-format off
const Grid kHand = {
    "....LLLL..........",
    "....LwwL..........",
    "....LwsL..........",
    "....LwsL..........",
    "....LwsL..........",
    "....LwsLLLL.......",
    "....LwsLwwwLLLL...",
    "....LwsLwssLwwwLLL",
    "LLLLLwsLwsdLwssLwL",
    "LwwwwLsLwsdLwsdLwL",
    "LssssLssssssssssdL",
    ".LLLLLsssssssssddL",
};

// The keys are pure white on the dark case in straight rows over an even
// grid, a row of keys over a row with a long space bar, so that at 1x it
// reads as a keyboard and not as a grey block or a wall of staggered bricks;
// a greyed button keeps the keys and the space bar open.  The case has a
// dark outline and a pure white lit edge above and left of it, which keeps
// it off a grey or a black face and parts it from the palm.  It is one key
// row short of a real keyboard to leave the hand its height.
const Grid kKeyboard = {
    ".wwwwwwwwwwwwwwwww",
    "wMMMMMMMMMMMMMMMMM",
    "wMhhkhhkhhkhhkhhkM",
    "wMkkkkkkkkkkkkkkkM",
    "wMhhkhhhhhhhhkhhkM",
    "wMMMMMMMMMMMMMMMMM",
};
// clang-format on

}  // namespace

void paintKeyboardHandTb(Image& img, int x, int y) {
  const Legend skin = {{'L', pal::skin.line}, {'s', pal::skin.base}, {'d', pal::skin.shade}, {'w', pal::white}};
  const Legend keys = {
      {'h', pal::white},
      {'w', pal::white},
      {'M', pal::ink},
      {'k', pal::metal.shade},
  };
  paintGrid(img, x, y, kHand, skin, "keyboard_hand_tb hand");
  const int keyboardTop = kKeyboardHandTbHeight - gridHeight(kKeyboard);
  paintGrid(img, x, y + keyboardTop, kKeyboard, keys, "keyboard_hand_tb keyboard");
}
