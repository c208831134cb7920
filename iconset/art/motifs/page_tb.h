#pragma once
#include "../image.h"
#include "../palette.h"

// A sheet of paper with its top right corner folded over, the page of the
// toolbar pictures (two pages, clipboard, magnifier, page of lines).

// paintPageTb: the w x h sheet with its top left corner at (x, y); ramp
// gives the outline (line), the sheet (hi) and the fold (shade).  Needs
// w >= 7 and h >= 6; smaller sizes paint a shapeless block.
void paintPageTb(Image& img, int x, int y, int w, int h, const pal::Ramp& ramp);

// paintPageLinesTb: rows of text on a sheet painted with the same x, y, w,
// h: every other row below the fold, every third one shorter.
void paintPageLinesTb(Image& img, int x, int y, int w, int h, Rgb ink);
