#pragma once
#include "../image.h"
#include "../palette.h"

// The arrows of the toolbar pictures, each drawn once so that every
// picture with an arrow of that kind shows the same one.  Every function
// paints with the arrow's box top left at (x, y) and is clipped by the image.

// The reply arrow: head pointing left, shaft bending down on the right,
// so the arrow turns back.  11x9, drawn in ramp (red for the letter pictures).
constexpr int kReplyArrowTbWidth = 11;
constexpr int kReplyArrowTbHeight = 9;
void paintReplyArrowTb(Image& img, int x, int y, const pal::Ramp& ramp);

// A short arrow pointing right, 7x7: one of the "pointing out" arrows.
constexpr int kOutArrowTbWidth = 7;
constexpr int kOutArrowTbHeight = 7;
void paintOutArrowTb(Image& img, int x, int y, const pal::Ramp& ramp);

// A straight arrow pointing up, 7x8.
constexpr int kUpArrowTbWidth = 7;
constexpr int kUpArrowTbHeight = 8;
void paintUpArrowTb(Image& img, int x, int y, const pal::Ramp& ramp);

// A bent arrow: in from the left along the top, then down, head pointing
// down at the bottom right.  12x9.
constexpr int kBentDownArrowTbWidth = 12;
constexpr int kBentDownArrowTbHeight = 9;
void paintBentDownArrowTb(Image& img, int x, int y, const pal::Ramp& ramp);

// A curved arrow arching over something, head down on the right.  16x8.
constexpr int kCurvedArrowTbWidth = 16;
constexpr int kCurvedArrowTbHeight = 8;
void paintCurvedArrowTb(Image& img, int x, int y, const pal::Ramp& ramp);

// paintShortCurvedArrowTb: a bold curved arrow, 16x9, arching over what
// stands under it, its head coming down at the right (mirrored: at the
// left).
constexpr int kShortCurvedArrowTbWidth = 16;
constexpr int kShortCurvedArrowTbHeight = 9;
void paintShortCurvedArrowTb(Image& img, int x, int y, const pal::Ramp& ramp, bool mirrored);
