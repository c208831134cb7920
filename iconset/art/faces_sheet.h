#pragma once
#include "image.h"

// facesSheet: a toolbar strip for a person to judge as the system's toolbar
// control shows it: one band per button face (classic, light, beige, high
// contrast, top to bottom, each named), and in each band every cell once
// enabled and once greyed as a disabled button, first at 1x as a row of
// buttons, then at 4x under the cell numbers, wrapped in lines of ten cells,
// the enabled picture above its greyed form.  mask is the strip's mask
// colour, which the face replaces.
Image facesSheet(const Image& strip, int cells, int cellWidth, int cellHeight, Rgb mask);
