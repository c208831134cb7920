#include "strips.h"

#include "palette.h"
#include "primitives.h"

namespace {

const StripSpec kStrips[] = {
    {101, 740, 19, 24, 37, 20, 19, true, pal::toolbarFace, drawStrip101},
    {102, 180, 19, 24, 9, 20, 19, true, pal::toolbarFace, drawStrip102},
    {103, 460, 19, 24, 23, 20, 19, true, pal::toolbarFace, drawStrip103},
    // The formatting bar's first two buttons are plain face.
    {104, 272, 15, 8, 17, 16, 15, true, pal::toolbarFace, drawStrip104, 0, {{0, 1}}},
    {105, 96, 16, 24, 6, 16, 16, true, pal::magentaKey, drawStrip105, 0, {{}, {{4, 5}}}},
    {106, 96, 16, 24, 6, 16, 16, true, pal::magentaKey, drawStrip106},
    // Frame 0 is the still picture; every later frame adds a band one step
    // further down.
    {107, 390, 30, 24, 13, 30, 30, true, pal::nightKey, drawStrip107, 0, {{}, {}, {}, {}, true}},
    {108, 112, 16, 8, 7, 16, 16, true, pal::magentaKey, drawStrip108},
    {109, 80, 16, 8, 5, 16, 16, true, pal::magentaKey, drawStrip109},
    // Cell 3 is empty; each tray, bin, folder and binoculars from 12 on
    // comes in two variants side by side; cell 2, the card in grey, is
    // drawn by the strip in greys of its own.
    {110,
     640,
     16,
     24,
     40,
     16,
     16,
     true,
     pal::magentaKey,
     drawStrip110,
     0,
     {{3},
      {{4, 6}},
      {{12, 13},
       {14, 15},
       {16, 17},
       {18, 19},
       {20, 21},
       {22, 23},
       {24, 25},
       {26, 27},
       {28, 29},
       {30, 31},
       {32, 33},
       {34, 35},
       {36, 37}},
      {},
      false,
      {{1, 2}}}},
    // 21 cells of 32 and 16 blank columns behind them.
    {111, 688, 15, 24, 21, 32, 15, true, pal::magentaKey, drawStrip111, 16},
    {112, 90, 20, 8, 5, 18, 20, false, pal::black, drawStrip112},
    {113, 96, 16, 8, 6, 16, 16, true, pal::magentaKey, drawStrip113, 0, {{}, {}, {{2, 3}, {4, 5}}, {{1, 0}}}},
    {114, 32, 16, 8, 2, 16, 16, true, pal::magentaKey, drawStrip114, 0, {{}, {}, {}, {{1, 0}}}},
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
  for (const CellPair& p : spec.facts.greyed)
    paintGreyedTwin(img, cellLeft(spec, p.a), cellLeft(spec, p.b), 0, spec.cellWidth, spec.cellHeight, spec.background);
  return img;
}

Image drawStrip(const StripSpec& spec) {
  Image img = drawStripMarked(spec);
  // Matching is by colour alone, so any pixel that equals pal::hole becomes background, whichever
  // picture painted it.
  for (Rgb& c : img.pixels)
    if (c == pal::hole) c = spec.background;
  return img;
}
