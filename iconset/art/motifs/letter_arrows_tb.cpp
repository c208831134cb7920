#include "letter_arrows_tb.h"

#include "../palette.h"
#include "arrows_tb.h"
#include "letter_tb.h"

void paintLetterArrowsTb(Image& img, int x, int y) {
  paintLetterTb(img, x, y + 8);
  paintReplyArrowTb(img, x, y, pal::red);
  paintOutArrowTb(img, x + 9, y + 4, pal::blue);
  paintOutArrowTb(img, x + 9, y + 9, pal::blue);
}
