#include "letter_arrows_tb.h"

#include "../grid.h"
#include "../palette.h"
#include "arrows_tb.h"
#include "letter_tb.h"
#include "material_legend.h"

namespace {

// The out arrows one column shorter and two rows lower than the shared
// one, so that a column of background keeps them apart from the reply arrow
// and a band of it from each other.
const Grid kShortOut = {
    "..KK..",
    "KKKhK.",
    "KhhhbK",
    "KKKbK.",
    "..KK..",
};

}  // namespace

void paintLetterArrowsTb(Image& img, int x, int y) {
  paintLetterTb(img, x - 1, y + 8);
  paintReplyArrowTb(img, x - 1, y, pal::red);
  paintGrid(img, x + 11, y + 2, kShortOut, materialLegend(pal::blue), "letter arrows, upper out");
  paintGrid(img, x + 11, y + 10, kShortOut, materialLegend(pal::blue), "letter arrows, lower out");
}
