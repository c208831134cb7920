#pragma once
#include "../grid.h"
#include "../palette.h"

// materialLegend: the legend of a grid drawn in one material: 'K' its
// outline, 'h' the lit side, 'b' the body, 's' the side away from the
// light.  Arrows, wrenches, gears and the other one-material parts use it,
// so that a ramp argument recolours a whole part.
Legend materialLegend(const pal::Ramp& ramp);
