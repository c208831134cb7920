/*
 * Binds four grid letters to one ramp; the lit variant ignores ramp.hi for white.
 */
#include "material_legend.h"

Legend materialLegend(const pal::Ramp& ramp) {
  return Legend{{'K', ramp.line}, {'h', ramp.hi}, {'b', ramp.base}, {'s', ramp.shade}};
}

Legend litMaterialLegend(const pal::Ramp& ramp) {
  return Legend{{'K', ramp.line}, {'h', pal::white}, {'b', ramp.base}, {'s', ramp.shade}};
}
