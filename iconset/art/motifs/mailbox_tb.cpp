#include "mailbox_tb.h"

#include "../grid.h"

namespace {

// The mailbox seen from the side: a long box with a domed top, the door's
// seam ('d') at its front end on the left, the red flag raised at the far
// end on its arm ('A'), pinned to the box's side at 'P', and the box on a
// post of two tones that shows on a light and a dark toolbar alike.
const Grid kMailbox = {
    ".......rrrr",
    ".......ARRR",
    "..KKKKKAK..",
    ".KhhhhhAhK.",
    "KhdbbbbPbsK",
    "KhdbbbbbbsK",
    "KhdbbbbbbsK",
    "KsssssssssK",
    "KKKKKKKKKKK",
    "...KhsK....",
    "...KhsK....",
    "...KhsK....",
    "...KhsK....",
    "...KhsK....",
    "...KhsK....",
    "...KKKK....",
};

// A smaller mailbox, for two of them facing each other: its door face
// ('w', 'f') lighter than its side, the flag raised high above the far end
// and a dark post under the box.  Facing right, the door is on the right
// and the flag on the left; facing left, the other way round.  The lit
// side stays on the top and left either way.
const Grid kSmallMailboxFacingRight = {
    "rrA.....",
    "RRA.....",
    ".KAKKKK.",
    "KhPhhhwK",
    "KhbbbbwK",
    "KhbbbbwK",
    "KsssssfK",
    "KKKKKKKK",
    "..KssK..",
    "..KssK..",
    "..KssK..",
    "..KssK..",
    ".KKKKKK.",
};
const Grid kSmallMailboxFacingLeft = {
    ".....Arr",
    ".....ARR",
    ".KKKKAK.",
    "KwhhhPhK",
    "KwbbbbsK",
    "KwbbbbsK",
    "KfsssssK",
    "KKKKKKKK",
    "..KssK..",
    "..KssK..",
    "..KssK..",
    "..KssK..",
    ".KKKKKK.",
};

Legend mailboxLegend(const pal::Ramp& ramp) {
  return Legend{
      {'K', ramp.line},     {'h', ramp.hi},      {'b', ramp.base},         {'s', ramp.shade},
      {'d', ramp.shade},    {'r', pal::red.base}, {'R', pal::red.shade}, {'A', pal::red.line},
      {'P', pal::black},  {'w', pal::white},      {'f', ramp.hi},
  };
}

}  // namespace

void paintMailboxTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kMailbox, mailboxLegend(ramp), "mailbox_tb");
}

void paintSmallMailboxTb(Image& img, int x, int y, const pal::Ramp& ramp, bool facingRight) {
  paintGrid(img, x, y, facingRight ? kSmallMailboxFacingRight : kSmallMailboxFacingLeft, mailboxLegend(ramp),
            "mailbox_tb small");
}
