#pragma once
#include "../image.h"

// The toolbar binoculars: narrow eyepieces over wide dark barrels joined by
// a bridge, blue lenses at the bottom with one glint each.  Every toolbar
// picture of a search shows one of these two sizes.

// paintBinocularsTb: the 16x13 binoculars with their top left at (x, y).
constexpr int kBinocularsTbWidth = 16;
constexpr int kBinocularsTbHeight = 13;
void paintBinocularsTb(Image& img, int x, int y);

// paintSmallBinocularsTb: the 11x9 binoculars of the combined pictures, at
// (x, y); upsideDown turns them over (lenses on top).
constexpr int kSmallBinocularsTbWidth = 11;
constexpr int kSmallBinocularsTbHeight = 9;
void paintSmallBinocularsTb(Image& img, int x, int y, bool upsideDown);

// paintNarrowBinocularsTb: 8x13 binoculars at (x, y), for a picture with a
// second object beside them.
constexpr int kNarrowBinocularsTbWidth = 8;
void paintNarrowBinocularsTb(Image& img, int x, int y);
