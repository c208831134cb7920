#include "pointing_hand_tb.h"

#include "../grid.h"
#include "../palette.h"

namespace {

// Index finger up, the other fingers curled into the palm, their tops and
// the creases between them marked, the thumb out on the left.
const Grid kHand = {
    "...LLLL......",
    "...LhhL......",
    "...LhdL......",
    "...LhdL......",
    "...LhdLLLL...",
    "...LhshhhLLLL",
    "LLLLhssdshhhL",
    "LhhhsssdsssdL",
    "LhsssssssssdL",
    "LLhssssssssdL",
    ".LhssssssssdL",
    ".LLhsssssssdL",
    "..LLhsssssdLL",
    "...LhddddddL.",
    "...LLLLLLLLL.",
};

const Legend kSkin = {{'L', pal::skin.line}, {'h', pal::skin.hi}, {'s', pal::skin.base}, {'d', pal::skin.shade}};

}  // namespace

void paintPointingHandUpTb(Image& img, int x, int y) { paintGrid(img, x, y, kHand, kSkin, "pointing hand"); }
