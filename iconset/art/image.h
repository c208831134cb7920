#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A picture being drawn: plain 24-bit pixels, row 0 at the top.  Strips and
// icon images are both drawn into one of these and only turned into file
// formats by the writers.
struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};
inline bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
inline bool operator!=(Rgb a, Rgb b) { return !(a == b); }
constexpr Rgb rgb(int r, int g, int b) { return Rgb{uint8_t(r), uint8_t(g), uint8_t(b)}; }

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // width * height, row-major, top row first

  Rgb at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
  // set: pixels outside the image are ignored, so motifs may be clipped by
  // their cell without every caller checking bounds.
  void set(int x, int y, Rgb c) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[size_t(y) * size_t(width) + size_t(x)] = c;
  }
};

// makeImage: a w x h picture filled with background.
Image makeImage(int w, int h, Rgb background);
