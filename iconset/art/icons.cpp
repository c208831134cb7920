#include "icons.h"

#include "palette.h"

namespace {

// Image identifiers follow the order of the groups in the resource script.
const IconGroupSpec kGroups[] = {
    {101, {{1, 32, 4, 16}}, 1, drawIcon101},
    {116, {{2, 16, 4, 16}, {3, 16, 8, 0}, {4, 32, 4, 16}, {5, 32, 8, 0}}, 4, drawIcon116},
    {117, {{6, 16, 4, 16}, {7, 16, 8, 0}, {8, 32, 4, 16}, {9, 32, 8, 0}}, 4, drawIcon117},
    // The first entry's colour count reads 8 although the image has 16
    // colours: hosts have seen it that way from the start.
    {115, {{10, 16, 4, 8}, {11, 32, 8, 0}, {12, 16, 8, 0}}, 3, drawIcon115},
    {118, {{13, 16, 4, 16}}, 1, drawIcon118},
    {119, {{14, 16, 4, 16}}, 1, drawIcon119},
    {120, {{15, 16, 4, 16}, {16, 16, 8, 0}}, 2, drawIcon120},
    {121, {{17, 16, 4, 16}, {18, 16, 8, 0}}, 2, drawIcon121},
};

}  // namespace

const IconGroupSpec* iconGroupSpecs() { return kGroups; }
int iconGroupSpecCount() { return int(sizeof kGroups / sizeof kGroups[0]); }

IconGroup drawIconGroup(const IconGroupSpec& spec) {
  IconGroup group;
  group.id = spec.id;
  for (int i = 0; i < spec.imageCount; ++i) {
    const IconImageSpec& s = spec.images[i];
    group.images.push_back(
        IconImage{s.id, s.size, s.bitsPerPixel, s.colourCountField, makeImage(s.size, s.size, kSeeThrough)});
  }
  spec.draw(group);
  // A hole that a shared motif marks is see-through in an icon as well.
  for (IconImage& image : group.images)
    for (Rgb& c : image.pixels.pixels)
      if (c == pal::hole) c = kSeeThrough;
  return group;
}
