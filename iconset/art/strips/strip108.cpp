// How to draw, review and write a strip: iconset/art/README.md.
#include "../motifs/head16.h"
#include "../strips.h"

// Pale blue hair: a lighter ramp made from the blue and cyan tints, so it
// stays apart from the teal head two cells to the left.
constexpr pal::Ramp kPaleBlue{pal::cyan.hi, pal::blue.hi, pal::blue.base, pal::blue.shade};
// Dark blue hair: the blue ramp a step down, outlined in navy like the
// others in their own dark line.  Navy itself would sink into a dark list,
// and a light rim round this one head alone showed as specks the other
// heads lack; this hair keeps its shape on a dark ground by its own tone.
constexpr pal::Ramp kDarkBlue{pal::blue.base, pal::blue.shade, pal::navy.base, pal::navy.line};

void drawStrip108(Image& strip) {
  const HeadStyle people[] = {
      {&kDarkBlue, HeadHair::smooth, HeadTrim::none, nullptr},
      {&pal::purple, HeadHair::smooth, HeadTrim::none, nullptr},
      {&pal::brown, HeadHair::smooth, HeadTrim::none, nullptr},
      {&pal::teal, HeadHair::smooth, HeadTrim::clip, &pal::red},
      {&pal::yellow, HeadHair::spiky, HeadTrim::none, nullptr},
      {&kPaleBlue, HeadHair::smooth, HeadTrim::ribbon, &pal::red},
  };
  const StripSpec& spec = *findStrip(108);
  const int n = int(sizeof people / sizeof people[0]);
  for (int i = 0; i < n; ++i) paintHead16(strip, cellLeft(spec, i), 0, people[i]);
  paintUnknownHead16(strip, cellLeft(spec, n), 0);
}
