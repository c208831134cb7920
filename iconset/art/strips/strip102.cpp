// How to draw, review and write a strip: iconset/art/README.md.
// The address book's bar: 20 x 19 buttons.  The edit buttons and the card
// stack are the main bar's own pictures; the sparkle marks the "new" ones.
#include "../grid.h"
#include "../motifs/address_cards_tb.h"
#include "../motifs/card_tb.h"
#include "../motifs/clipboard_tb.h"
#include "../motifs/keyboard_hand_tb.h"
#include "../motifs/red_x_tb.h"
#include "../motifs/scissors_tb.h"
#include "../motifs/sparkle_tb.h"
#include "../motifs/two_pages_tb.h"
#include "../palette.h"
#include "../strips.h"

namespace {

// The blue pen of the page-with-pen pictures, longer, writing on the card,
// its lit side white so that a greyed button shows a pen and not a stroke.
// clang-format off
const Grid kPen = {
    "........BB.",
    ".......BcbB",
    "......BcbB.",
    ".....BcbB..",
    "....BcbB...",
    "...BcbB....",
    "..BcbB.....",
    ".BmmB......",
    "BmB........",
    "kB.........",
};
// clang-format on
const Legend kPenInks = {
    {'B', pal::blue.line}, {'c', pal::white}, {'b', pal::blue.base}, {'m', pal::metal.hi}, {'k', pal::black},
};

}  // namespace

void drawStrip102(Image& strip) {
  const StripSpec& spec = *findStrip(102);
  auto at = [&](int cell) { return cellLeft(spec, cell); };

  paintWritingCardTb(strip, at(0) + 1, 7);
  paintGrid(strip, at(0) + 8, 1, kPen, kPenInks, "strip102 pen");
  paintSparkleTb(strip, at(0) + 1, 1);
  partSparkleTb(strip, at(0) + 1, 1, spec.background);

  paintScissorsTb(strip, at(1) + 2, 1);
  paintTwoPagesTb(strip, at(2) + 2, 1);
  paintClipboardTb(strip, at(3) + 2, 1);
  paintRedXTb(strip, at(4) + 4, 3);

  paintAddressCardsTb(strip, at(5) + 3, 2);
  paintSparkleTb(strip, at(5) + 1, 1);
  partSparkleTb(strip, at(5) + 1, 1, spec.background);

  paintPortraitCardTb(strip, at(6) + 4, 4);
  paintSparkleTb(strip, at(6) + 1, 1);
  partSparkleTb(strip, at(6) + 1, 1, spec.background);

  paintAddressCardTb(strip, at(7) + 3, 7);
  paintSparkleTb(strip, at(7) + 1, 1);
  partSparkleTb(strip, at(7) + 1, 1, spec.background);

  paintKeyboardHandTb(strip, at(8) + 1, 1);
}
