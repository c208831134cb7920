#include "tree_of_letters_tb.h"

#include "../palette.h"
#include "../primitives.h"
#include "letter_tb.h"

void paintTreeOfLettersTb(Image& img, int x, int y) {
  const Rgb branch = pal::metal.line;
  vline(img, x + 1, y + 5, 10, branch);  // from under the first letter
  hline(img, x + 2, y + 8, 1, branch);
  hline(img, x + 2, y + 14, 1, branch);
  paintSmallLetterTb(img, x, y);
  paintSmallLetterTb(img, x + 3, y + 6);
  paintSmallLetterTb(img, x + 3, y + 12);
}
