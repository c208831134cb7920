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

// The small one is not the big one cut down: it keeps only what says
// mailbox at eight pixels, greyed as well as in colour.  A long low box
// with rounded top corners, one body greyed with only its lit top left
// corner white, the flag held up on its arm from the top of the far end, clear
// above the box with two rows of background between them (greyed, the
// shadow's light fills one), and a thin post under the middle.  A door seam
// inside the box, a foot or a square top made it a plug, a screen or a
// little figure.  The flag is a
// low red bar, two rows, so that greyed it stays a flag held on its arm.
// clang-format off
const Grid kSmallMailbox = {
    "...rrrA.",
    "...FFFA.",
    "......A.",
    "......A.",
    ".KKKKKP.",
    "KhhbbbsK",
    "KhbbbbsK",
    "KbbbbssK",
    "KKKKKKKK",
    "...Ks...",
    "...Ks...",
};
// clang-format on

// The same box facing the other way, drawn rather than mirrored, so that
// its light still comes from the top left.
// clang-format off
const Grid kSmallMailboxFacingRight = {
    ".Arrr...",
    ".AFFF...",
    ".A......",
    ".A......",
    ".PKKKKK.",
    "KhhbbbsK",
    "KhbbbbsK",
    "KbbbbssK",
    "KKKKKKKK",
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
