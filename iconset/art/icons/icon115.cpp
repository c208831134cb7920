// How to draw, review and write an icon: iconset/art/README.md.
#include "../icons.h"
#include "../motifs/envelope_sprig.h"
#include "../palette.h"
#include "../standard16_map.h"

void drawIcon115(IconGroup& group) {
  // In 16 colours the envelope's edge goes to the darker standard grey: the
  // lighter one is the dialog face itself and would lose the edge there.
  // Paper and flap both go white, the V carried by its line.  The leaves'
  // edges go to the standard dark green and their mid green bodies to the
  // bright green, so each leaf is a dark rim round a small bright heart;
  // bright green all over, they were harsh blobs.  The stem takes the
  // olive, the nearest the 16 colours come to its brown (the dark red beside
  // green leaves makes holly).
  Image& small4 = group.images[0].pixels;
  paintEnvelopeSprig16(small4, 0, 0);
  mapToStandard16(small4,
                  {
                      {pal::paper.line, pal::standard16[7]},
                      {pal::white, pal::standard16[15]},
                      {pal::paper.base, pal::standard16[15]},
                      {pal::paper.shade, pal::standard16[8]},
                      {pal::green.shade, pal::standard16[2]},
                      {pal::brown.base, pal::standard16[3]},
                      {pal::green.base, pal::standard16[10]},
                      {pal::green.hi, pal::standard16[10]},
                  },
                  "icon115 16x16 4-bit");
  paintEnvelopeSprigClear30(group.images[1].pixels, 1, 1);
  paintEnvelopeSprig16(group.images[2].pixels, 0, 0);
}
