#pragma once
#include "../image.h"

// The small waste bin of deleted mail: a grey ribbed bin narrowing towards
// its foot.  16x16 at (x, y), first and last columns and top row empty.

// paintRecycleBin16: full = false shows the bin with its lid on; full =
// true the lid off and crumpled sheets showing over the rim (something in
// it to recover).
void paintRecycleBin16(Image& img, int x, int y, bool full);
