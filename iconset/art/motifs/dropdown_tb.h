#pragma once
#include "image.h"

// paintDropDown: the small black triangle, point down, that tells a toolbar
// button opens a menu.  5 x 3 pixels with its top left corner at (x, y); the
// same size on the 20 x 19 and 16 x 15 buttons so menus read alike.
void paintDropDown(Image& img, int x, int y);
