#pragma once
#include "../image.h"

// Small binoculars in the toolbar's style: narrow eyepieces over wide
// barrels joined by a bridge, the lenses at the bottom; the body in the
// light blue of the toolbar pairs, so that it shows on a dark list as on a
// light one.  14 x 11 in a 16x16 box at (x, y), rows 2 to 12 (rows 1 to 14
// when lit, a row shorter under the star), first and last columns empty.

// paintBinoculars16: lit picks the variant whose lenses catch the light
// (pale gold with a white glint) instead of plain cyan glass, with a star
// over the bridge: the same binoculars in use.
void paintBinoculars16(Image& img, int x, int y, bool lit);
