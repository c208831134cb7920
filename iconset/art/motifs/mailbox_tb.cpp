#include "mailbox_tb.h"

#include "../grid.h"

namespace {

// The list's mailbox as large as a button holds, standing alone with
// something in front of its back end: a long box with the tunnel top
// rounded in two steps, the door at the front end, the flag raised on its
// pole ('A') over the back of the door and pinned to the box at 'P', a row
// of background between flag and box, and a plain post.  What a greyed
// button keeps is the pure white ('w'), so the white carries the parts: the
// door is a panel in its own frame, its seam and the box's front edge
// running round a white rim, with a grey core; the tunnel top's lit band
// is two rows deep; the side is lit down to its shaded lower part; and the
// flag has a lit top edge, so that greyed it stays a small framed
// rectangle on its pole.  With the body grey under one white line the
// greyed box was a solid lump and the flag a block on a stick.
// clang-format off
const Grid kMailbox = {
    "...FFFFFF......",
    "...FwwwrF......",
    "...FrrrrF......",
    "...FFFFFF......",
    "........A......",
    "..KKKKKKAKKKK..",
    ".KwwwKwwPwwwwK.",
    "KwwwwKwwwwwwwwK",
    "KwbbwKwwwwwwwwK",
    "KwbbwKwbbbbbbsK",
    "KwbbwKwbbbbbbsK",
    "KwbbwKwbbbbbbsK",
    "KwwwwKwsssssssK",
    "KKKKKKKKKKKKKKK",
    ".....KbsK......",
    ".....KbsK......",
    ".....KbsK......",
};
// clang-format on

// The two of a picture with two mailboxes, one above the other on the
// diagonal: each a long low box with the tunnel top, lit in white along
// its top and back end, the door's seam in white near the front end, a
// short post, and the flag raised at the back end on its pole at the
// flag's front edge, a row of background between flag and box.  Side by
// side under an arrow they had to be eight pixels long and as tall; with
// the flags up at the outer ends the pair read as lamps, mushrooms or a
// pair of headphones.
// The one behind, at the top left: smaller, its door at the right end and
// its flag over the left end, the post right of the middle.
// clang-format off
const Grid kBackMailbox = {
    "FFFF...",
    "FrrF...",
    "FFFF...",
    "...A...",
    ".KKAKK.",
    "KwwPwwK",
    "KwbbwsK",
    "KssswsK",
    "KKKKKKK",
    "....Ks.",
    "....Ks.",
};
// clang-format on

// The one in front, at the bottom right: its door at the left end and its
// flag over the right end.
// clang-format off
const Grid kFrontMailbox = {
    "......FFFF",
    "......FrrF",
    "......FFFF",
    "......A...",
    "......A...",
    ".KKKKKAKK.",
    "KwwwwwPwwK",
    "KwKbbbbbsK",
    "KwKssssssK",
    "KKKKKKKKKK",
    "....Ks....",
    "....Ks....",
};
// clang-format on

Legend mailboxLegend(const pal::Ramp& ramp) {
  return Legend{
      {'K', ramp.line},     {'w', pal::white},    {'b', ramp.base},     {'s', ramp.shade},
      {'F', pal::red.line}, {'r', pal::red.base}, {'A', pal::red.line}, {'P', pal::black},
  };
}

}  // namespace

void paintMailboxTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kMailbox, mailboxLegend(ramp), "mailbox_tb");
}

void paintBackMailboxTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kBackMailbox, mailboxLegend(ramp), "mailbox_tb back");
}

void paintFrontMailboxTb(Image& img, int x, int y, const pal::Ramp& ramp) {
  paintGrid(img, x, y, kFrontMailbox, mailboxLegend(ramp), "mailbox_tb front");
}
