#include "mailbox_tb.h"

#include "../grid.h"

namespace {

// The list's mailbox as large as a button holds, standing alone with
// something in front of its back end: a long box with the tunnel top
// rounded in two steps at the front, the door at the front end behind its
// seam, the flag of a red outline round a red face raised on its pole
// ('A') over the middle of the side and pinned to the box at 'P', a row of
// background between flag and box that opens past the flag's end (what
// stands at the back end must not shut it in), and a plain post.  What a
// greyed button keeps is the pure white ('w'): the lit top and front edge
// and the door's seam, so that the box keeps its tunnel and its door
// there, and the flag on its pole and the post make the outline a mailbox.
// clang-format off
const Grid kMailbox = {
    "....FFFFF......",
    "....FrrrF......",
    "....FrrrF......",
    "....FFFFF......",
    "....A..........",
    "..KKAKKKKKKK...",
    ".KwwPwwwwwwwwK.",
    "KwwKwbbbbbbbbsK",
    "KwbKwbbbbbbbbsK",
    "KwbKwbbbbbbbbsK",
    "KwbKwbbbbbbbbsK",
    "KwbKwbbbbbbbbsK",
    "KssKssssssssssK",
    "KKKKKKKKKKKKKKK",
    ".....KbsK......",
    ".....KbsK......",
    ".....KbsK......",
};
// clang-format on

// The small one keeps the same parts at eight pixels: a long low box with
// the tunnel top, its white lit edge running into the door's seam, and a
// plain post; the flag stands on its arm over the back of the tunnel, the
// arm at the flag's front edge as on the list's mailbox, with a row of
// background between flag and box.  A flag centred on its arm read as a
// lever's knob, one on a tall arm up the back end turned the box into a
// chair, and a post with a white core and a foot made a stand.
// clang-format off
const Grid kSmallMailbox = {
    ".....FFF",
    ".....FrF",
    ".....AFF",
    ".....A..",
    "..KKKA..",
    ".KwwwwK.",
    "KbwbbbsK",
    "KbwbbbsK",
    "KKKKKKKK",
    "...Ks...",
    "...Ks...",
    "...Ks...",
};
// clang-format on

// The same box facing the other way, drawn rather than mirrored, so that
// its light still comes from the top left.
// clang-format off
const Grid kSmallMailboxFacingRight = {
    "FFF.....",
    "FrF.....",
    "FFA.....",
    "..A.....",
    "..AKKK..",
    ".KwwwwK.",
    "KbbbbwsK",
    "KbbbbwsK",
    "KKKKKKKK",
    "...Ks...",
    "...Ks...",
    "...Ks...",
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

void paintSmallMailboxTb(Image& img, int x, int y, const pal::Ramp& ramp, bool mirrored) {
  paintGrid(img, x, y, mirrored ? kSmallMailboxFacingRight : kSmallMailbox, mailboxLegend(ramp), "mailbox_tb small");
}
