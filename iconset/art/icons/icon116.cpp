// How to draw, review and write an icon: iconset/art/README.md.
#include "../icons.h"
#include "../motifs/address_cards_tb.h"
#include "../grid.h"
#include "../motifs/card_stack32.h"
#include "../palette.h"
#include "../primitives.h"
#include "standard16_map.h"

namespace {

// The stack in 16 colours, outlined in the darker grey like the 256-colour
// images.  The standard colours hold no skin tone and a yellow face reads
// as a mask, so the face is pale: white in the large portrait, where its
// shade rings it in the darker grey, and light grey in the small one, whose
// three face pixels have no ring and would melt into the white card.
const std::vector<ColourSwap> kSwaps = {
    {pal::paper.line, pal::standard16[7]},  {pal::white, pal::standard16[15]},
    {pal::paper.base, pal::standard16[15]}, {pal::paper.shade, pal::standard16[8]},
    {pal::brown.line, pal::standard16[1]},  {pal::skin.base, pal::standard16[15]},
    {pal::skin.shade, pal::standard16[7]},  {pal::ink, pal::standard16[0]},
    {pal::blue.line, pal::standard16[4]},   {pal::blue.base, pal::standard16[12]},
    {pal::blue.shade, pal::standard16[4]},  {pal::red.base, pal::standard16[9]},
    {pal::metal.shade, pal::standard16[7]},
};

// The large portrait redrawn for 16 colours: mapped from the 256-colour one
// its white face and dark eyes read as a mask.  Here the face is light grey
// inside dark hair that frames it down to the cheeks, ringed below in the
// darker grey, with a mouth, over blue shoulders: a bust, dark round a
// lighter face, which reads as a person.
const Grid kPortrait4 = {
    "..HHHH..",
    ".HHHHHH.",
    "HHffffHH",
    "HfkffkfH",
    "HffffffH",
    ".offmfo.",
    "..offo..",
    ".BBooBB.",
    "BbbbbbbB",
    "BbbbbbbB",
    "BbbbbbbB",
};

}  // namespace

void drawIcon116(IconGroup& group) {
  paintAddressCardsTb(group.images[0].pixels, 0, 0);
  replaceColour(group.images[0].pixels, 0, 0, 16, 16, pal::skin.base, pal::standard16[8]);
  mapToStandard16(group.images[0].pixels, kSwaps, "icon116 16x16 4-bit");
  shadowOuterEdge(group.images[0].pixels, pal::standard16[7], pal::standard16[0]);
  paintAddressCardsTb(group.images[1].pixels, 0, 0);
  paintCardStack32(group.images[2].pixels, 0, 0);
  mapToStandard16(group.images[2].pixels, kSwaps, "icon116 32x32 4-bit");
  shadowOuterEdge(group.images[2].pixels, pal::standard16[7], pal::standard16[0]);
  paintGrid(group.images[2].pixels, 2, 15, kPortrait4,
            Legend{{'H', pal::standard16[1]}, {'f', pal::standard16[8]}, {'k', pal::standard16[0]},
                   {'o', pal::standard16[7]}, {'m', pal::standard16[1]}, {'B', pal::standard16[4]},
                   {'b', pal::standard16[12]}},
            "icon116 32x32 4-bit portrait");
  paintCardStack32(group.images[3].pixels, 0, 0);
}
