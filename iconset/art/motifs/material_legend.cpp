/*
 * Builds a new four-letter legend from the ramp on each call.
 */
#include "material_legend.h"

Legend materialLegend(const pal::Ramp& ramp) {
  return Legend{{'K', ramp.line}, {'h', ramp.hi}, {'b', ramp.base}, {'s', ramp.shade}};
}
