#pragma once
#include "../grid.h"
#include "../palette.h"

// materialLegend: the legend of a grid drawn in one material: 'K' its
// outline, 'h' the lit side, 'b' the body, 's' the side away from the
// light.  Arrows, wrenches, gears and the other one-material parts use it,
// so that a ramp argument recolours a whole part.
Legend materialLegend(const pal::Ramp& ramp);

// litMaterialLegend: the same with the lit side in pure white, for a toolbar
// part that must keep its drawing when the button is greyed: the toolbar
// control keeps pure white open and etches every other colour, so the white
// line is what parts the part from its neighbours in the greyed form.
Legend litMaterialLegend(const pal::Ramp& ramp);
