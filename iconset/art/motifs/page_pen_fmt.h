#pragma once
#include "grid.h"
#include "image.h"

// paintPagePen: a page of text with a blue pen writing on it, the pen lying
// from the top right, over the page's right edge, down to its nib on the
// page.  16 x 15 pixels with the top left corner at (x, y), the picture in
// columns 1 to 13 and rows 1 to 13, the page in columns 1 to 8 and rows 3
// to 13.
void paintPagePen(Image& img, int x, int y);

// pagePenInks: the inks of the page and its pen ('L' 's' 'w' paper, 'i'
// writing, 'B' 'c' 'b' the pen, 'm' its ferrule, 'k' the nib), for a button
// that draws the same page and pen at another size.
const Legend& pagePenInks();
