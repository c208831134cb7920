#pragma once
#include "../image.h"
#include "../palette.h"

// A head in profile looking left, with a short neck: the small picture of a
// person (a contact, an identity).  Hair colour and a few trimmings tell the
// people apart.  The head stands in a 16x16 box at (x, y) and keeps the
// box's first and last columns and first row empty (spiky hair stands up
// into the first row and its nape points reach the last column).
enum class HeadHair {
  smooth,  // hair combed back over the crown
  spiky,   // short hair standing up in points
};
enum class HeadTrim {
  none,
  clip,    // a hair clip above the ear, in the trim ramp
  ribbon,  // a ribbon bow at the back of the head, in the trim ramp
};

struct HeadStyle {
  const pal::Ramp* hair;  // hair colours
  HeadHair cut;
  HeadTrim trim;
  const pal::Ramp* trimRamp;  // clip or ribbon colours; may be null for none
};

// paintHead16: the head in the given style.
void paintHead16(Image& img, int x, int y, const HeadStyle& style);

// paintUnknownHead16: a head in profile as a black silhouette with a light
// rim all round and a white question mark on it: a person not yet known.
void paintUnknownHead16(Image& img, int x, int y);
