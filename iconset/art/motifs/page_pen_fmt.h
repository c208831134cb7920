#pragma once
#include "image.h"

// paintPagePen: a page of text with a blue pen writing on it, the pen lying
// from the top right, over the page's right edge, down to its nib on the
// page.  16 x 15 pixels with the top left corner at (x, y), the picture in
// columns 1 to 13 and rows 1 to 13, the page in columns 1 to 8 and rows 3
// to 13; the bigger buttons put it inside their 20 x 19 cell with room for
// what they add around it.
void paintPagePen(Image& img, int x, int y);
