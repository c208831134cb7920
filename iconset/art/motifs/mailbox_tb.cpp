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
// running round a white rim, with an arch-topped grey core; the tunnel
// top's lit band is two rows deep; the side is lit down to its shaded lower
// part; and the flag has a lit top edge, so that greyed it stays a small
// framed rectangle on its pole.  With the body grey under one white line
// the greyed box was a solid lump and the flag a block on a stick.
// clang-format off
const Grid kMailbox = {
    "...FFFFFF......",
    "...FwwwrF......",
    "...FrrrrF......",
    "...FFFFFF......",
    "........A......",
    "..KKKKKKAKKKK..",
    ".KwwwwKwPwwwwK.",
    "KwwwwwKwwwwwwwK",
    "KwwbwwKwwwwwwwK",
    "KwbbbwKwbbbbbsK",
    "KwbbbwKwbbbbbsK",
    "KwbbbwKwbbbbbsK",
    "KwwwwwKwssssssK",
    "KKKKKKKKKKKKKKK",
    ".....KbsK......",
    ".....KbsK......",
    ".....KbsK......",
};
// clang-format on

// The two of a picture with two mailboxes side by side under one arrow,
// each as long as half the button holds: the same tunnel top lit two rows
// deep, the door a panel at the outer end, white over, beside and under its
// grey core, the side lit down to its shaded lower part, a short post, and a
// small red flag raised on its pole over the inner end of the tunnel.  The
// two stand in one piece, the one at the right in front, so that greyed
// they make one large shape under the arrow and not a scatter of parts.
// The one at the left: door at the left end.
// clang-format off
const Grid kSmallMailbox = {
    "....rrr...",
    "....rrF...",
    "....A.....",
    "..KKAKKK..",
    ".KwwwwwwK.",
    "KwwKwwwwwK",
    "KwbKwbbbsK",
    "KwbKwbbbsK",
    "KwwKsssssK",
    "KKKKKKKKKK",
    "....Ks....",
    "....Ks....",
};
// clang-format on

// The one at the right, drawn rather than mirrored so that its light still
// comes from the top left: door at the right end.
// clang-format off
const Grid kSmallMailboxDoorRight = {
    "...rrr....",
    "...rrF....",
    ".....A....",
    "..KKKAKK..",
    ".KwwwwwwK.",
    "KwwwwwKwwK",
    "KwbbbsKwbK",
    "KwbbbsKwbK",
    "KsssssKwwK",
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

void paintSmallMailboxTb(Image& img, int x, int y, const pal::Ramp& ramp, bool doorRight) {
  paintGrid(img, x, y, doorRight ? kSmallMailboxDoorRight : kSmallMailbox, mailboxLegend(ramp), "mailbox_tb small");
}
