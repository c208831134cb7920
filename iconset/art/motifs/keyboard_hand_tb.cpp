#include "keyboard_hand_tb.h"

#include "../grid.h"
#include "../palette.h"

namespace {

// The hand stands on the keyboard in a dark brown outline all round, its
// skin a warm tan that stands off a grey face, with its lit parts in pure
// white, so that a greyed button, which keeps only the white, still shows a
// hand: the raised index finger, two pixels wide inside its outline, lit
// down its left side from a white nail at the tip; the folded fingers as
// one rounded fist, lit along its curved top; the thumb out to the left,
// lit along its top.  With a knuckle per folded finger the fist stepped
// down like the bars of a chart.  Every white pixel has ink above and to
// its left, so that greyed it takes the etched highlight and none shows as
// a dark speck on a black face.
// clang-format off
const Grid kHand = {
    "....LLLL..........",
    "....LwwL..........",
    "....LwsL..........",
    "....LwsL..........",
    "....LwsL..........",
    "....LwsLLLLL......",
    "....LwsLwwwwLL....",
    ".LLLLwsLwsssswLL..",
    ".LwwwLsLsssssssdL.",
    ".LwssssLsssssssdL.",
    "..LsssssssssssddL.",
    "...LLLLLLLLLLLLL..",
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
  const Legend skin = {{'L', pal::brown.line}, {'s', pal::brown.hi}, {'d', pal::brown.base}, {'w', pal::white}};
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
