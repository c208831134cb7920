#include "mailbox_tb.h"

#include "../grid.h"

namespace {

// Both mailboxes: a box with a domed top whose front end is the door ('d',
// on the left), the red flag raised at the far end on a black pole ('P')
// that runs down the box's side to its pivot, and a bare post.  No foot,
// or the box reads as a monitor on its stand.
const Grid kMailbox = {
    "....rrrP.",
    "....rrrP.",
    "....RRRP.",
    ".......P.",
    ".KKKKKKPK",
    "KhhhhhhPK",
    "KdbbbbbPK",
    "KdbbbbbsK",
    "KdbbbbbsK",
    "KKKKKKKKK",
    "...KhK...",
    "...KhK...",
    "...KhK...",
    "...KKK...",
};

// The same at eight columns, for pictures with two of them.
const Grid kSmallMailbox = {
    "..rrrP..",
    "..RRRP..",
    ".....P..",
    ".KKKKPK.",
    "KhhhhPhK",
    "KdbbbPsK",
    "KdbbbbsK",
    "KKKKKKKK",
    "...KK...",
    "...Kh...",
    "...Kh...",
    "...KK...",
};

Legend mailboxLegend(const pal::Ramp& ramp) {
  return Legend{
      {'K', ramp.line},     {'h', ramp.hi},      {'b', ramp.base},         {'s', ramp.shade},
      {'d', ramp.shade},    {'r', pal::red.base}, {'P', pal::black}, {'R', pal::red.shade},
  };
}

}  // namespace

void paintMailboxTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kMailbox, mailboxLegend(ramp), "mailbox_tb");
}

void paintSmallMailboxTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kSmallMailbox, mailboxLegend(ramp), "mailbox_tb small");
}
