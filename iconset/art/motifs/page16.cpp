/*
 * Paints the sheet from one grid, then prints the marks over it. Both public functions go through
 * one painter and differ only in its low flag, which shortens the sheet and its marks. Mark
 * offsets are fixed numbers, so a change to the grid's rows needs them changed too.
 */
#include "page16.h"

#include "../grid.h"
#include "../primitives.h"

namespace {

// clang-format off
const Grid kSheet = {
    "................",
    "..ooooooooo.....",
    "..ohhhhhhoLo....",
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
// clang-format on

}  // namespace

namespace {

void paintPage(Image& img, int x, int y, const pal::Ramp& paperRamp, PageMarks marks, int count,
               const pal::Ramp& markRamp, bool low) {
  const Legend legend = {
      {'o', paperRamp.line}, {'h', paperRamp.hi}, {'p', paperRamp.base}, {'s', paperRamp.shade}, {'L', paperRamp.shade},
  };
  // Row 6 is a plain body row like its neighbours, so dropping it leaves the fold and the shaded
  // foot whole.
  paintGrid(img, x, y, low ? withoutRow(kSheet, 6) : kSheet, legend, "page16");
  // On the short sheet row 12 is the shaded foot, where a fourth line (6 + 3 * 2) would land.
  const int most = low ? 3 : 4;
  if (count < 1) count = 1;
  if (count > most) count = most;
  switch (marks) {
    case PageMarks::none:
      break;
    case PageMarks::bars: {
      // Bars are two rows, the lower in the shade, so they read as solid
      // blocks rather than text; spread them over the free height.
      int step = count == 1 ? 0 : (count == 2 ? 4 : 3);
      // Two bars take rows 6-7 and 10-11; a single one sits at rows 8-9.
      int top = count == 2 ? 6 : (count == 1 ? 8 : 5);
      for (int i = 0; i < count; ++i) {
        // Eight pixels from column 4 fill the body exactly; a lone bar keeps that full width.
        int w = i == count - 1 && count > 1 ? 5 : 8;
        hline(img, x + 4, y + top + i * step, w, markRamp.base);
        hline(img, x + 4, y + top + i * step + 1, w, markRamp.shade);
      }
      break;
    }
    case PageMarks::lines: {
      for (int i = 0; i < count; ++i) {
        int w = i == count - 1 && count > 1 ? 5 : 8;
        hline(img, x + 4, y + 6 + i * 2, w, markRamp.base);
      }
      break;
    }
    case PageMarks::dots:
      // Four rows of dots, or three on the short sheet, at columns 4, 6, 8 and 10.
      for (int row = 6; row <= (low ? 10 : 12); row += 2)
        for (int col = 4; col <= 10; col += 2) img.set(x + col, y + row, markRamp.line);
      break;
  }
}

}  // namespace

void paintPage16(Image& img, int x, int y, const pal::Ramp& paperRamp, PageMarks marks, int count,
                 const pal::Ramp& markRamp) {
  paintPage(img, x, y, paperRamp, marks, count, markRamp, false);
}

void paintLowPage16(Image& img, int x, int y, const pal::Ramp& paperRamp, PageMarks marks, int count,
                    const pal::Ramp& markRamp) {
  paintPage(img, x, y, paperRamp, marks, count, markRamp, true);
}
