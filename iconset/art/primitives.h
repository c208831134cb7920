#pragma once
#include "image.h"
#include "palette.h"

// Non-antialiased drawing helpers for boxy shapes, frames and bands.  Every
// pixel is either fully painted or left alone.

// fillRect: the w x h rectangle at (x, y).
void fillRect(Image& img, int x, int y, int w, int h, Rgb c);
// frameRect: its 1-pixel border only.
void frameRect(Image& img, int x, int y, int w, int h, Rgb c);
// hline / vline: a run of n pixels to the right / downwards.
void hline(Image& img, int x, int y, int n, Rgb c);
void vline(Image& img, int x, int y, int n, Rgb c);
// line: from (x0, y0) to (x1, y1) inclusive, in equal steps (Bresenham), so
// 1:n slopes come out as regular stairs.
void line(Image& img, int x0, int y0, int x1, int y1, Rgb c);
// shadedBox: a lit box in the house style: outline in ramp.line, a highlight
// along the top and left inside it, ramp.shade along the bottom and right,
// ramp.base inside.  Needs w, h >= 3.
void shadedBox(Image& img, int x, int y, int w, int h, const pal::Ramp& ramp);
// lightRim: a glyph or object whose strokes are darker than a dark toolbar
// (text lines, the blue arrows, binoculars) gets a light rim
// on its lit side: every background pixel in the rectangle whose right or
// lower neighbour is one of the dark colours becomes rim.  One rule for all
// of them, so that they read on a dark-blue toolbar as well as a grey one.
void lightRim(Image& img, int x, int y, int w, int h, Rgb background, const Rgb* dark, int darkCount, Rgb rim);
// lightHalo: the same rim drawn all round instead of on the lit side only:
// every background pixel in the rectangle that touches one of the dark
// colours, across an edge or a corner, becomes rim.  For a glyph or a dark
// silhouette whose whole shape, not only its top and left edges, must show
// on a dark toolbar.
void lightHalo(Image& img, int x, int y, int w, int h, Rgb background, const Rgb* dark, int darkCount, Rgb rim);

// paintGreyedTwin: the w x h picture at (fromX, y) copied to (toX, y) in
// greys: every colour through greyed(), except that the silhouette's edge
// takes the darkest grey, so that a greyed picture keeps a firm outline on
// a grey toolbar while its inner lines stay a mid grey.  Pixels of key are
// background and are left alone; marked holes stay holes.
void paintGreyedTwin(Image& img, int fromX, int toX, int y, int w, int h, Rgb key);
