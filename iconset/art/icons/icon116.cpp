// How to draw, review and write an icon: iconset/art/README.md.
#include "../icons.h"
#include "../motifs/address_cards_tb.h"
#include "../motifs/card_stack32.h"
#include "../palette.h"
#include "standard16_map.h"

namespace {

// The stack in 16 colours: the same drawing as the 256-colour images with
// each colour swapped by hand.  The standard colours hold no skin tone; a
// light grey face on the white card reads as blank, so the face goes to the
// yellow, which a small figure shows as a face, and its shade to the olive;
// the hair goes to the dark red.
const std::vector<ColourSwap> kSwaps = {
    {pal::paper.line, pal::standard16[7]},  {pal::white, pal::standard16[15]},
    {pal::paper.base, pal::standard16[15]}, {pal::paper.shade, pal::standard16[8]},
    {pal::brown.line, pal::standard16[1]},  {pal::skin.base, pal::standard16[11]},
    {pal::skin.shade, pal::standard16[3]},  {pal::ink, pal::standard16[0]},
    {pal::blue.line, pal::standard16[4]},   {pal::blue.base, pal::standard16[12]},
    {pal::blue.shade, pal::standard16[4]},  {pal::red.base, pal::standard16[9]},
    {pal::metal.shade, pal::standard16[7]},
};

}  // namespace

void drawIcon116(IconGroup& group) {
  paintAddressCardsTb(group.images[0].pixels, 0, 0);
  mapToStandard16(group.images[0].pixels, kSwaps, "icon116 16x16 4-bit");
  paintAddressCardsTb(group.images[1].pixels, 0, 0);
  paintCardStack32(group.images[2].pixels, 0, 0);
  mapToStandard16(group.images[2].pixels, kSwaps, "icon116 32x32 4-bit");
  paintCardStack32(group.images[3].pixels, 0, 0);
}
