/*
 * Swaps listed colours in place, then checks the pixels that result.
 */
#include "standard16_map.h"

#include <string>

#include "grid.h"
#include "icons.h"
#include "palette.h"

void mapToStandard16(Image& img, const std::vector<ColourSwap>& swaps, const char* name) {
  for (Rgb& p : img.pixels) {
    for (const ColourSwap& s : swaps)
      if (p == s.from) {
        p = s.to;
        // Stopping here keeps a later entry from swapping the new colour again.
        break;
      }
  }
  for (const Rgb& p : img.pixels) {
    if (p == kSeeThrough) continue;
    bool standard = false;
    for (const Rgb& s : pal::standard16) standard = standard || p == s;
    if (!standard) {
      artProblem(std::string(name) + ": colour " + std::to_string(p.r) + "," + std::to_string(p.g) + "," +
                 std::to_string(p.b) + " has no standard swap");
      // Only the first stray colour is reported, not one per pixel.
      return;
    }
  }
}
