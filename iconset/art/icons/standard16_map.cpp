/*
 * Recolours a drawn icon image in place, either swapping its colours for the standard 16 or
 * turning its right and lower outline to a shadow colour.
 */
#include "standard16_map.h"

#include <string>

#include "../grid.h"
#include "../icons.h"
#include "../palette.h"

void mapToStandard16(Image& img, const std::vector<ColourSwap>& swaps, const char* name) {
  for (Rgb& p : img.pixels) {
    // The first match wins, so faceSwaps in icon116.cpp overrides a swap by inserting its own in
    // front. Stopping there also keeps a new colour from being swapped again.
    for (const ColourSwap& s : swaps)
      if (p == s.from) {
        p = s.to;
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
      // One report per image is enough; the swaps already made stay.
      return;
    }
  }
}

void shadowOuterEdge(Image& img, Rgb line, Rgb shadow) {
  // Decided on the untouched picture, so that a pixel turned to shadow never
  // counts as the edge of the one beside it.
  const Image before = img;
  for (int y = 0; y < before.height; ++y)
    for (int x = 0; x < before.width; ++x) {
      if (!(before.at(x, y) == line)) continue;
      // The image's border counts as open, like a see-through neighbour.
      const bool openRight = x + 1 >= before.width || before.at(x + 1, y) == kSeeThrough;
      const bool openBelow = y + 1 >= before.height || before.at(x, y + 1) == kSeeThrough;
      if (openRight || openBelow) img.set(x, y, shadow);
    }
}
