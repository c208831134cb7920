#include "strips.h"

#include "palette.h"

namespace {

const StripSpec kStrips[] = {
    {101, 740, 19, 24, 37, 20, 19, true, pal::toolbarFace, drawStrip101},
    {102, 180, 19, 24, 9, 20, 19, true, pal::toolbarFace, drawStrip102},
    {103, 460, 19, 24, 23, 20, 19, true, pal::toolbarFace, drawStrip103},
    {104, 272, 15, 8, 17, 16, 15, true, pal::toolbarFace, drawStrip104},
    {105, 96, 16, 24, 6, 16, 16, true, pal::magentaKey, drawStrip105},
    {106, 96, 16, 24, 6, 16, 16, true, pal::magentaKey, drawStrip106},
    {107, 390, 30, 24, 13, 30, 30, true, pal::nightKey, drawStrip107},
    {108, 112, 16, 8, 7, 16, 16, true, pal::magentaKey, drawStrip108},
    {109, 80, 16, 8, 5, 16, 16, true, pal::magentaKey, drawStrip109},
    {110, 640, 16, 24, 40, 16, 16, true, pal::magentaKey, drawStrip110},
    // 21 cells of 32 and 16 blank columns behind them.
    {111, 688, 15, 24, 21, 32, 15, true, pal::magentaKey, drawStrip111},
    {112, 90, 20, 8, 5, 18, 20, false, pal::black, drawStrip112},
    {113, 96, 16, 8, 6, 16, 16, true, pal::magentaKey, drawStrip113},
    {114, 32, 16, 8, 2, 16, 16, true, pal::magentaKey, drawStrip114},
};

}  // namespace

const StripSpec* stripSpecs() { return kStrips; }
int stripSpecCount() { return int(sizeof kStrips / sizeof kStrips[0]); }

const StripSpec* findStrip(int id) {
  for (const StripSpec& s : kStrips)
    if (s.id == id) return &s;
  return nullptr;
}

bool isToolbarStrip(const StripSpec& spec) { return spec.background == pal::toolbarFace; }

Image drawStripMarked(const StripSpec& spec) {
  Image img = makeImage(spec.width, spec.height, spec.background);
  spec.draw(img);
  return img;
}

Image drawStrip(const StripSpec& spec) {
  Image img = drawStripMarked(spec);
  for (Rgb& c : img.pixels)
    if (c == pal::hole) c = spec.background;
  return img;
}
