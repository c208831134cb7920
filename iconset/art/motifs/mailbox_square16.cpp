#include "mailbox_square16.h"

#include "../grid.h"
#include "../palette.h"
#include "../primitives.h"
#include "../standard16_map.h"

namespace {

// The mailbox of the status icons, drawn for a tile of its own rather than
// taken from the lists: a rounded top, the flag raised on its arm ('A',
// pinned at 'P') and a post standing to the tile's foot with no base, so
// that the box on its post cannot be taken for a screen on a stand.  The
// flag has no outline: bright red reads on both tiles, where a black one
// sank into the dark red; its arm is the box's own grey.
// clang-format off
const Grid kMailboxOnPost = {
    "................",
    "................",
    "...........Arrr.",
    "...........Arrr.",
    "...........A....",
    ".....KKKKKKA....",
    "...KKhhhhhhPK...",
    "..KhhbbbbbbbsK..",
    "..KhdbbbbbbbsK..",
    "..KhdbbbbbbbsK..",
    "..KssssssssssK..",
    "..KKKKKKKKKKKK..",
    "......KhsK......",
    "......KhsK......",
    "......KhsK......",
    "................",
};
// clang-format on

}  // namespace

void paintMailboxSquare16(Image& img, int x, int y, Rgb square, Rgb edge, Rgb flag) {
  // The square is lit like every other object: its bright edge on the top
  // and left, black on the bottom and right, so it reads as a calm tile
  // rather than a loud frame round the mailbox.
  Image box = makeImage(16, 16, square);
  hline(box, 0, 0, 16, edge);
  vline(box, 0, 0, 16, edge);
  hline(box, 1, 15, 15, pal::standard16[0]);
  vline(box, 15, 1, 15, pal::standard16[0]);
  const pal::Ramp& m = pal::metal;
  paintGrid(box, 0, 0, kMailboxOnPost,
            Legend{{'K', m.line},
                   {'h', m.hi},
                   {'b', m.base},
                   {'s', m.shade},
                   {'d', m.shade},
                   {'r', pal::red.base},
                   {'A', m.line},
                   {'P', pal::black}},
            "mailbox on post 16");
  // The mailbox is outlined in the dark grey of the palette rather than in
  // black, as the set's other objects are outlined in a dark step of their
  // own material: on the deep square a grey outline stands off the ground
  // where a black one sank into it.  The flag takes a colour of its own,
  // never the square's, so that it does not melt into the ground.
  mapToStandard16(box,
                  {
                      {pal::metal.line, pal::standard16[7]},
                      {pal::metal.hi, pal::standard16[15]},
                      {pal::metal.base, pal::standard16[8]},
                      {pal::metal.shade, pal::standard16[8]},
                      {pal::red.line, pal::standard16[0]},
                      {pal::red.base, flag},
                      {pal::red.shade, flag},
                  },
                  "mailbox square 16");
  for (int j = 0; j < 16; ++j)
    for (int i = 0; i < 16; ++i) img.set(x + i, y + j, box.at(i, j));
}
