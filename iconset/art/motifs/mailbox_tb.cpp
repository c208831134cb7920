#include "mailbox_tb.h"

#include "../grid.h"

namespace {

// Cut down from the mail list's mailbox, row for row: the same dome, door
// seam ('d'), flag of a red outline round a red face, arm ('A') pinned to
// the box at 'P', light top and left, shaded right and underside.  Only the
// box is shorter and narrower; the flag keeps its size so that it still
// reads as a flag.  The lit side ('h': the dome, the top of the side, the
// door's edge and the post) is pure white, so that a greyed button, which
// keeps only the white, still shows the rounded box on its post.
// clang-format off
const Grid kMailbox = {
    "......FFFF",
    "......FrrF",
    "......AFFF",
    "..KKKKAK..",
    ".KhhhhAhK.",
    "KhdhhhPhsK",
    "KhdhhhhhsK",
    "KhdbbbbbsK",
    "KssssssssK",
    "KKKKKKKKKK",
    "...KhsK...",
    "...KhsK...",
    ".KKKKKKKK.",
};
// clang-format on

// The small one is not the big one cut down: a box as tall as the big one's
// dome and body would be as tall as it is wide, and with the flag raised
// over its middle and a post with a foot under it, greyed it reads as a
// little figure, and a square box on a short stand reads as a screen.  So
// the box is long and low with a round top (its dome, lit in white), the
// door's seam at its near end, the flag held up on its arm beside the far
// end with background between flag and box, and a tall plain post without
// a foot.  The flag's lit corner is white, so that greyed it stays a flag
// on its arm and does not close with the arm into a tap's handle.
// clang-format off
const Grid kSmallMailbox = {
    "....FFFA",
    "....FhrA",
    "....FFFA",
    ".......A",
    "..KKKK.A",
    ".KhhhhKA",
    "KhKhbbbP",
    "KhKhbbsK",
    "KhKhbbsK",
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
    "AFFF....",
    "AhrF....",
    "AFFF....",
    "A.......",
    "A.KKKK..",
    "AKhhhhK.",
    "PhbbbKhK",
    "KhbbbKhK",
    "KhbbsKhK",
    "KKKKKKKK",
    "...Ks...",
    "...Ks...",
    "...Ks...",
};
// clang-format on

Legend mailboxLegend(const pal::Ramp& ramp) {
  return Legend{
      {'K', ramp.line},     {'h', pal::white},    {'b', ramp.base},     {'s', ramp.shade}, {'d', ramp.shade},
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
