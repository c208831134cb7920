#include "mailbox_tb.h"

#include "../grid.h"

namespace {

// 'd' is the door at the front end; 'A' the flag's arm, pinned at 'P'.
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

// Too small for a door, so the front end is a dark edge; the flag is a
// plain red block so that it still reads as red at this size.
const Grid kSmallMailbox = {
    "..rrrrA..",
    "..rrrrA..",
    "..AAAAA..",
    ".KKKKKAK.",
    "KhhhhhAhK",
    "KdbbbbPsK",
    "KdbbbbbsK",
    "KdbbbbbsK",
    "KsssssssK",
    "KKKKKKKKK",
    "...KhK...",
    "...KhK...",
    "..KKKKK..",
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
