// How to draw, review and write an icon: iconset/art/README.md.
#include "../icons.h"
#include "../motifs/envelope16.h"
#include "../motifs/envelope_open32.h"
#include "../palette.h"
#include "../standard16_map.h"

namespace {

// The same drawing as the 256-colour images, outlined in the darker grey;
// the envelope's inside in the light grey so the flap still reads behind
// the white letter.
const std::vector<ColourSwap> kSwaps = {
    {pal::paper.line, pal::standard16[7]},  {pal::white, pal::standard16[15]},
    {pal::paper.base, pal::standard16[15]}, {pal::paper.shade, pal::standard16[8]},
    {pal::metal.shade, pal::standard16[7]},
};

// At 16x16 the outline takes the darker grey, as at 32x32, so that it holds
// on a dark list as well as a light one (a black one vanished on a dark
// ground).  The lines of writing go to black instead: in the same grey as
// the outline they ran into the letter's edge and the letter read as a
// smudge, and darker than the edge they read as writing on it.
const std::vector<ColourSwap> kSwaps16 = {
    {pal::paper.line, pal::standard16[7]},  {pal::white, pal::standard16[15]},
    {pal::paper.base, pal::standard16[15]}, {pal::paper.shade, pal::standard16[8]},
    {pal::metal.shade, pal::standard16[0]},
};

}  // namespace

void drawIcon117(IconGroup& group) {
  paintEnvelope16Open(group.images[0].pixels, 0, 0);
  mapToStandard16(group.images[0].pixels, kSwaps16, "icon117 16x16 4-bit");
  paintEnvelope16Open(group.images[1].pixels, 0, 0);
  paintEnvelopeOpen32(group.images[2].pixels, 0, 0);
  mapToStandard16(group.images[2].pixels, kSwaps, "icon117 32x32 4-bit");
  paintEnvelopeOpen32(group.images[3].pixels, 0, 0);
}
