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

// The same shape at eight columns, for pictures with two of them.
const Grid kSmallMailbox = {
    ".....rrr",
    ".....ARR",
    "..KKKA..",
    ".KhhhAK.",
    "KdbbbPsK",
    "KdbbbbsK",
    "KssssssK",
    "KKKKKKKK",
    "..KhsK..",
    "..KhsK..",
    "..KKKK..",
};

Legend mailboxLegend(const pal::Ramp& ramp) {
  return Legend{
      {'K', ramp.line},     {'h', ramp.hi},      {'b', ramp.base},         {'s', ramp.shade},
      {'d', ramp.shade},    {'r', pal::red.base}, {'R', pal::red.shade}, {'A', pal::red.line},
      {'P', pal::black},
  };
}

}  // namespace

void paintMailboxTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kMailbox, mailboxLegend(ramp), "mailbox_tb");
}

void paintSmallMailboxTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kSmallMailbox, mailboxLegend(ramp), "mailbox_tb small");
}
