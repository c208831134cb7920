#pragma once
#include "../image.h"

// The toolbar binoculars: two barrels joined by a bridge, narrow eyepieces
// at one end and cyan lenses with a white glint at the other.  The body is
// the light blue of the arrows, not navy or the mid blue, so that the pair
// keeps its whole shape on a dark-blue toolbar as on a grey or white one.  Every toolbar picture of a search
// shows one of these three sizes.

// paintBinocularsTb: the 17x15 binoculars on their own, top left at (x, y).
constexpr int kBinocularsTbWidth = 17;
constexpr int kBinocularsTbHeight = 15;
void paintBinocularsTb(Image& img, int x, int y);

// paintSmallBinocularsTb: the 14x10 binoculars of the pictures that share
// the button with an arrow or a folder, at (x, y); upsideDown turns them
// over (lenses on top, eyepieces at the bottom).
constexpr int kSmallBinocularsTbWidth = 14;
constexpr int kSmallBinocularsTbHeight = 10;
void paintSmallBinocularsTb(Image& img, int x, int y, bool upsideDown);

// paintCompactBinocularsTb: 12x9 binoculars at (x, y), for the corner of a
// picture of three things.
constexpr int kCompactBinocularsTbWidth = 12;
constexpr int kCompactBinocularsTbHeight = 9;
void paintCompactBinocularsTb(Image& img, int x, int y);

// paintNarrowBinocularsTb: 8x15 binoculars at (x, y), standing beside a
// second object.
constexpr int kNarrowBinocularsTbWidth = 8;
constexpr int kNarrowBinocularsTbHeight = 15;
void paintNarrowBinocularsTb(Image& img, int x, int y);
