#pragma once
#include <vector>

#include "image.h"

// 4-bit icon images are often the 8-bit picture with each palette colour
// swapped by hand for a standard one: a fixed table, not a nearest-colour
// search, so that outlines and highlights land on the colours chosen for
// them and nothing is dithered.
struct ColourSwap {
  Rgb from, to;
};

// mapToStandard16: every pixel of a listed colour becomes its swap.  A pixel
// left that is neither see-through nor one of the standard 16 is reported
// through artProblem under name, so a forgotten colour fails the build here
// rather than in the icon writer.
void mapToStandard16(Image& img, const std::vector<ColourSwap>& swaps, const char* name);
