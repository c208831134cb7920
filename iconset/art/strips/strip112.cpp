// How to draw, review and write a strip: iconset/art/README.md.
#include "../grid.h"
#include "../palette.h"
#include "../primitives.h"
#include "../strips.h"

namespace {

// The five faces share an outline, a lit top and left and a shaded bottom
// and right; only the features change.  'k' and 'K' are the features' ink,
// 'w' the whites of wide eyes, 'm' the inside of an open mouth.  Each grid is the 14x14 square face.
// clang-format off
const Grid kAlarmed = {
    "oooooooooooooo",
    "ohhhhhhhhhhhbo",
    "ohbbbbbbbbbbso",
    "ohbkkbbbbkkbso",
    "ohkwwkbbkwwkso",
    "ohkwKkbbkwKkso",
    "ohbkkbbbbkkbso",
    "ohbbbbbbbbbbso",
    "ohbbbbbbbbbbso",
    "ohbbkkkkkkbbso",
    "ohbbkmmmmkbbso",
    "ohbbkkkkkkbbso",
    "osssssssssssso",
    "oooooooooooooo",
};
// clang-format on

// clang-format off
const Grid kSurprised = {
    "oooooooooooooo",
    "ohhhhhhhhhhhbo",
    "ohbbbbbbbbbbso",
    "ohbbkbbbbkbbso",
    "ohbbkbbbbkbbso",
    "ohbbbbbbbbbbso",
    "ohbbbbbbbbbbso",
    "ohbbbbkkbbbbso",
    "ohbbbkmmkbbbso",
    "ohbbbkmmkbbbso",
    "ohbbbbkkbbbbso",
    "ohbbbbbbbbbbso",
    "osssssssssssso",
    "oooooooooooooo",
};
// clang-format on

// clang-format off
const Grid kSmiling = {
    "oooooooooooooo",
    "ohhhhhhhhhhhbo",
    "ohbbbbbbbbbbso",
    "ohbbkbbbbkbbso",
    "ohbbkbbbbkbbso",
    "ohbbbbbbbbbbso",
    "ohbbbbbbbbbbso",
    "ohbbbbbbbbbbso",
    "ohbkbbbbbbkbso",
    "ohbbkbbbbkbbso",
    "ohbbbkkkkbbbso",
    "ohbbbbbbbbbbso",
    "osssssssssssso",
    "oooooooooooooo",
};
// clang-format on

// clang-format off
const Grid kGrinning = {
    "oooooooooooooo",
    "ohhhhhhhhhhhbo",
    "ohbbbbbbbbbbso",
    "ohbbkbbbbkbbso",
    "ohbbkbbbbkbbso",
    "ohbbbbbbbbbbso",
    "ohbbbbbbbbbbso",
    "ohbbbbbbbbbbso",
    "ohbkkkkkkkkbso",
    "ohbbkmmmmkbbso",
    "ohbbbkkkkbbbso",
    "ohbbbbbbbbbbso",
    "osssssssssssso",
    "oooooooooooooo",
};
// clang-format on

// Closed eyes are two little arches, the smile under them as above.
// clang-format off
const Grid kContent = {
    "oooooooooooooo",
    "ohhhhhhhhhhhbo",
    "ohbbbbbbbbbbso",
    "ohbkkbbbbkkbso",
    "ohkbbkbbkbbkso",
    "ohbbbbbbbbbbso",
    "ohbbbbbbbbbbso",
    "ohbbbbbbbbbbso",
    "ohbkbbbbbbkbso",
    "ohbbkbbbbkbbso",
    "ohbbbkkkkbbbso",
    "ohbbbbbbbbbbso",
    "osssssssssssso",
    "oooooooooooooo",
};
// clang-format on

// Pale yellow: the yellow ramp's body moved up a step, so the face is light
// without turning into the white frame around it; the outline stays the
// ramp's dark line, as on every other object.
constexpr pal::Ramp kPaleYellow{pal::white, pal::yellow.hi, pal::yellow.base, pal::yellow.line};

// framedFace: one cell of the strip, edge to edge: a dashed edge of four black and
// four silver pixels (shorter dashes flicker at real size; longer black ones
// make the edge outweigh the face), a white frame and the square face
// inside it.
void framedFace(Image& strip, const StripSpec& spec, int cell, const Grid& face, const pal::Ramp& ramp) {
  const int left = cellLeft(spec, cell), w = spec.cellWidth, h = spec.cellHeight;
  fillRect(strip, left, 0, w, h, pal::white);
  // The dashes are counted once round the edge, clockwise from the top
  // left corner, so that each corner sits inside a dash, one pixel on one
  // side and two on the other, mirrored left to right.  The edge is 72
  // pixels, nine whole dashes of each colour, so the count closes on itself.
  auto dash = [&](int x, int y, int along) {
    strip.set(left + x, y, (along + 1) % 8 < 4 ? pal::black : pal::metal.base);
  };
  int along = 0;
  for (int x = 0; x < w - 1; ++x) dash(x, 0, along++);
  for (int y = 0; y < h - 1; ++y) dash(w - 1, y, along++);
  for (int x = w - 1; x > 0; --x) dash(x, h - 1, along++);
  for (int y = h - 1; y > 0; --y) dash(0, y, along++);
  const Legend legend = {
      {'o', ramp.line}, {'h', ramp.hi},  {'b', ramp.base},  {'s', ramp.shade},
      {'k', pal::ink},  {'K', pal::ink}, {'w', pal::white}, {'m', pal::red.line},
  };
  paintGrid(strip, left + 2, 3, face, legend, "strip112 face");
}

}  // namespace

void drawStrip112(Image& strip) {
  const StripSpec& spec = *findStrip(112);
  framedFace(strip, spec, 0, kAlarmed, pal::red);
  framedFace(strip, spec, 1, kSurprised, pal::orange);
  framedFace(strip, spec, 2, kSmiling, kPaleYellow);
  framedFace(strip, spec, 3, kGrinning, pal::green);
  // The blue face in the lighter blue, so the closed eyes and the smile in
  // ink stand off it at real size.
  framedFace(strip, spec, 4, kContent, pal::blueLight);
}
