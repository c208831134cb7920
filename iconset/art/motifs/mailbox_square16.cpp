#include "mailbox_square16.h"

#include "../icons/standard16_map.h"
#include "../palette.h"
#include "../primitives.h"
#include "mailbox16.h"

void paintMailboxSquare16(Image& img, int x, int y, Rgb square, Rgb edge) {
  Image box = makeImage(16, 16, square);
  frameRect(box, 0, 0, 16, 16, edge);
  paintMailbox16(box, 0, 0, pal::metal);
  // Black outlines everywhere: the flag is the square's own red on one of
  // the two, and only its outline keeps it apart from the ground.
  mapToStandard16(box,
                  {
                      {pal::metal.line, pal::standard16[0]},
                      {pal::metal.hi, pal::standard16[15]},
                      {pal::metal.base, pal::standard16[8]},
                      {pal::metal.shade, pal::standard16[7]},
                      {pal::red.line, pal::standard16[0]},
                      {pal::red.base, pal::standard16[9]},
                      {pal::red.shade, pal::standard16[1]},
                  },
                  "mailbox square 16");
  for (int j = 0; j < 16; ++j)
    for (int i = 0; i < 16; ++i) img.set(x + i, y + j, box.at(i, j));
}
