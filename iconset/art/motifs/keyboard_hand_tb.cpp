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

// The hand seen from the side, out of a cuff at the right: the thumb lies
// along the top, the curled fingers show two knuckles underneath, and the
// index finger runs down to the left, longer than the fist, its tip on a
// key.  Seen turned straight down from above, the same hand read as a
// stamp on its pad; from the side its outline is a hand's.  The cuff stands
// upright with the arm, at the edge of the picture, so that it cannot pass
// for a handle on top.
const Grid kHand = {
    ".........LLLL....",
    ".......LLhhhhLKKK",
    "......LhhsssdLKwK",
    ".....LhssLLLLsKwK",
    "....LhdsshhhhsKwK",
    "...LhdLLsssssdKwK",
    "..LhdL.LhsLhsdKwK",
    "..LhdL.LsdLsdLKKK",
    ".LhdL...LL.LL....",
    ".LhdL............",
    "LhdL.............",
    ".LL..............",
};

}  // namespace

void paintKeyboardHandTb(Image& img, int x, int y) {
  const Legend keys = {
      {'h', pal::metal.hi}, {'M', pal::metal.line}, {'k', pal::metal.shade},
  };
  Legend hand = pointingHandSkin();
  hand.push_back({'K', pal::paper.line});
  hand.push_back({'w', pal::white});
  paintGrid(img, x, y + 11, kKeyboard, keys, "keyboard_hand_tb keyboard");
  // The fingertip comes down over the keyboard's rim onto the first row.
  paintGrid(img, x + 1, y + 1, kHand, hand, "keyboard_hand_tb hand");
}
