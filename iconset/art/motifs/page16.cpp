#include "page16.h"

#include "../grid.h"
#include "../primitives.h"

namespace {

const Grid kSheet = {
    "................",
    "..oooooooo......",
    "..ohhhhhhoo.....",
    "..ohpppppoLo....",
    "..ohpppppoLLo...",
    "..ohpppppooooo..",
    "..ohppppppppso..",
    "..ohppppppppso..",
    "..ohppppppppso..",
    "..ohppppppppso..",
    "..ohppppppppso..",
    "..ohppppppppso..",
    "..ohppppppppso..",
    "..ohppppppppso..",
    "..osssssssssso..",
    "..oooooooooooo..",
};

}  // namespace

void paintPage16(Image& img, int x, int y, const pal::Ramp& paperRamp, PageMarks marks, int count,
                 const pal::Ramp& markRamp) {
  const Legend legend = {
      {'o', paperRamp.line}, {'h', paperRamp.hi}, {'p', paperRamp.base},
      {'s', paperRamp.shade}, {'L', paperRamp.shade},
  };
  paintGrid(img, x, y, kSheet, legend, "page16");
  if (count < 1) count = 1;
  if (count > 4) count = 4;
  switch (marks) {
    case PageMarks::none:
      break;
    case PageMarks::bars: {
      // Bars are two rows, the lower in the shade, so they read as solid
      // blocks rather than text; spread them over the free height.
      int step = count == 1 ? 0 : (count == 2 ? 4 : 3);
      int top = count == 2 ? 7 : (count == 1 ? 8 : 6);
      for (int i = 0; i < count; ++i) {
        int w = i == count - 1 && count > 1 ? 5 : 8;
        hline(img, x + 4, y + top + i * step, w, markRamp.base);
        hline(img, x + 4, y + top + i * step + 1, w, markRamp.shade);
      }
      break;
    }
    case PageMarks::lines: {
      for (int i = 0; i < count; ++i) {
        int w = i == count - 1 && count > 1 ? 5 : 8;
        hline(img, x + 4, y + 7 + i * 2, w, markRamp.base);
      }
      break;
    }
    case PageMarks::dots:
      for (int row = 7; row <= 13; row += 2)
        for (int col = 4; col <= 10; col += 2) img.set(x + col, y + row, markRamp.line);
      break;
  }
}
