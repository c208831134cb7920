#include "pencil_tb.h"

#include <cstdlib>

#include "../palette.h"

// Drawn from two coordinates along and across the pencil's axis (the
// box's rising diagonal), so that every part is a regular 45-degree band:
// along runs from 0 at the point to the eraser's end, across from -2 (the
// lit upper left side) to 2.
void paintPencilTb(Image& img, int x, int y, int n) {
  const int end = 2 * (n - 1) - 2;  // the eraser's last step, still whole
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      int along = i - j + (n - 1);
      int across = i + j - (n - 1);
      if (std::abs(across) > 2 || along > end) continue;
      int half = along < 2 ? 0 : along < 6 ? along / 2 : 2;  // the point widens
      if (std::abs(across) > half) continue;
      // One outline for every part and flat metal and rubber keep the
      // pencil to eight colours, so that it fits beside a note pad.
      Rgb c;
      if (along < 3)
        c = pal::ink;  // the lead: the point's last two steps
      else if (std::abs(across) == half || along == end)
        c = pal::yellow.line;
      else if (along < 6)
        c = pal::skin.base;
      else if (along < end - 4)
        c = across < 0 ? pal::white : across == 0 ? pal::yellow.base : pal::yellow.shade;
      else if (along < end - 2)
        c = pal::metal.base;
      else
        c = pal::pink.base;
      img.set(x + i, y + j, c);
    }
}
