#include "mailbox_tb.h"

#include "../grid.h"

namespace {

// 'd' is the door at the front end; 'A' the flag's arm, pinned at 'P'
// (the pin here, the flag's pole on the small mailbox).
const Grid kMailbox = {
    "........KKKK",
    "........KrrK",
    "........KrsK",
    "........KKKK",
    "..KKKKKKKK..",
    ".KhhhhhhhAK.",
    "KhdbbbbbbAsK",
    "KhdbbbbbbPsK",
    "KhdbbbbbbbsK",
    "KhdbbbbbbbsK",
    "KssssssssssK",
    "KKKKKKKKKKKK",
    ".....KhK....",
    ".....KhK....",
    "....KKKKK...",
};

// Eight columns wide: a round-topped box, the front end a dark door edge,
// and the flag flying on a dark pole ('P') up the box's far end, clear of
// the rounded top, so that it reads as a flag and not as a lid; the box
// stands on a bare post, with no foot that would make it a monitor on its
// stand.
const Grid kSmallMailbox = {
    "....rrrP",
    "....AAAP",
    "..KKKKKP",
    ".KhhhhhK",
    "KhbbbbbK",
    "KdbbbbsK",
    "KdbbbbsK",
    "KKKKKKKK",
    "...KhK..",
    "...KhK..",
    "...KhK..",
};

Legend mailboxLegend(const pal::Ramp& ramp) {
  return Legend{
      {'K', ramp.line},     {'h', ramp.hi},      {'b', ramp.base},         {'s', ramp.shade},
      {'d', ramp.shade},    {'r', pal::red.base}, {'A', pal::red.line},    {'P', pal::black},
  };
}

}  // namespace

void paintMailboxTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kMailbox, mailboxLegend(ramp), "mailbox_tb");
}

void paintSmallMailboxTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kSmallMailbox, mailboxLegend(ramp), "mailbox_tb small");
}
