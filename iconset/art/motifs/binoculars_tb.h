#pragma once
#include "../image.h"

// The toolbar binoculars: two barrels joined by a bridge, narrow eyepieces
// at one end and cyan lenses with a white glint at the other.  The body is
// the light blue of the arrows, not navy or the mid blue, so that the pair
// keeps its whole shape on a dark-blue toolbar as on a grey or white one;
// the lit side of each barrel and of the bridge is pure white, so that a
// greyed button, which keeps only the white, still shows barrels and bridge.
// Every toolbar picture of a search shows the one drawing, in one of these
// three sizes.

// paintBinocularsTb: the 17x15 binoculars on their own, top left at (x, y).
constexpr int kBinocularsTbWidth = 17;
constexpr int kBinocularsTbHeight = 15;
void paintBinocularsTb(Image& img, int x, int y);

// paintSmallBinocularsTb: the large pair made smaller, 13x11, for every
// picture where the binoculars share the button with something else, at
// (x, y); upsideDown turns them over (lenses on top, eyepieces at the
// bottom).
constexpr int kSmallBinocularsTbWidth = 13;
constexpr int kSmallBinocularsTbHeight = 11;
void paintSmallBinocularsTb(Image& img, int x, int y, bool upsideDown);

// paintMiniBinocularsTb: the pair cut down to 10x10, eyepieces up, for a
// picture where it shares the button with two other objects or stands
// over a tree of letters, at (x, y).
constexpr int kMiniBinocularsTbWidth = 10;
constexpr int kMiniBinocularsTbHeight = 10;
void paintMiniBinocularsTb(Image& img, int x, int y);
