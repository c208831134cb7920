#pragma once
#include "../image.h"
#include "../palette.h"

// A sheet of paper with a folded top right corner, 12 pixels wide, standing
// in a 16x16 box at (x, y) with rows 0 and 15 empty.  The sheet's colour comes from paperRamp (paper for white,
// metal for grey, mint for pale green); what is printed on it from marks.
enum class PageMarks {
  none,
  bars,   // count thick bars, the last one shorter: a form or a summary
  lines,  // count thin lines of text
  dots,   // a grid of dots
};

// paintPage16: the sheet with its marks drawn in markRamp (bars and lines
// in its base and shade, dots in its line colour);
// count is the number of bars or lines (1 to 4), ignored for dots.
void paintPage16(Image& img, int x, int y, const pal::Ramp& paperRamp, PageMarks marks, int count,
                 const pal::Ramp& markRamp);
// paintLowPage16: the same sheet one row shorter, rows 1 to 13, for the
// 15-row cells; at most 3 lines.
void paintLowPage16(Image& img, int x, int y, const pal::Ramp& paperRamp, PageMarks marks, int count,
                    const pal::Ramp& markRamp);
