#pragma once
#include "image.h"

// reviewSheet: a strip for a person to judge: the strip at 1x on its own
// background, then at `scale` with a 1-pixel grid between pixels and a
// thicker line between cells, and the silhouette (every non-background pixel
// black) at 2x, so that cells that only differ by colour show up.
Image reviewSheet(const Image& strip, int cellWidth, Rgb background, bool keyed, int scale);
