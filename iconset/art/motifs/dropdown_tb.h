#pragma once
#include "image.h"

// paintDropDown: the small black triangle, point down, that tells a toolbar
// button opens a menu.  5 x 3 pixels with its top left corner at (x, y); the
// same size on the 20 x 19 and 16 x 15 buttons so menus read alike.  A pale
// rim goes round it over the pixels that are still the button's background,
// so it shows on a dark toolbar as well; the rim takes one pixel on every
// side (7 x 5 from (x - 1, y - 1)), which the caller keeps inside the cell's
// margin.
void paintDropDown(Image& img, int x, int y, Rgb background);
