// How to draw, review and write a strip: iconset/art/README.md.
#include "../motifs/head16.h"
#include "../primitives.h"
#include "../strips.h"

// Pale blue hair: a lighter ramp made from the blue and cyan tints, so it
// stays apart from the teal head two cells to the left.
constexpr pal::Ramp kPaleBlue{pal::cyan.hi, pal::blue.hi, pal::blue.base, pal::blue.shade};

void drawStrip108(Image& strip) {
  const HeadStyle people[] = {
      {&pal::navy, HeadHair::smooth, HeadTrim::none, nullptr},
      {&pal::purple, HeadHair::smooth, HeadTrim::none, nullptr},
      {&pal::brown, HeadHair::smooth, HeadTrim::none, nullptr},
      {&pal::teal, HeadHair::smooth, HeadTrim::clip, &pal::red},
      {&pal::yellow, HeadHair::spiky, HeadTrim::none, nullptr},
      {&kPaleBlue, HeadHair::smooth, HeadTrim::ribbon, &pal::red},
  };
  const StripSpec& spec = *findStrip(108);
  const int n = int(sizeof people / sizeof people[0]), w = spec.cellWidth, h = spec.cellHeight;
  for (int i = 0; i < n; ++i) paintHead16(strip, cellLeft(spec, i), 0, people[i]);
  paintUnknownHead16(strip, cellLeft(spec, n), 0);
  // The navy hair gets the toolbars' light rim on its lit side, inside the
  // cell's margin, so it shows on a dark list; the black silhouette, which
  // has no lighter part at all, gets the rim all round.
  const Rgb navy[] = {pal::navy.line};
  lightRim(strip, cellLeft(spec, 0) + 1, 1, w - 2, h - 2, spec.background, navy, 1, pal::metal.hi);
  const Rgb black[] = {pal::black};
  lightHalo(strip, cellLeft(spec, n) + 1, 1, w - 2, h - 2, spec.background, black, 1, pal::metal.hi);
}
