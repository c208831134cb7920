#include "greyed.h"

#include "palette.h"

namespace {

// The system's classic, light and beige button schemes, and its
// high-contrast black one, where an enabled picture sits on black.
const ButtonFace kFaces[] = {
    {"classic", rgb(192, 192, 192), rgb(128, 128, 128), rgb(255, 255, 255)},
    {"light", rgb(240, 240, 240), rgb(160, 160, 160), rgb(255, 255, 255)},
    {"beige", rgb(236, 233, 216), rgb(172, 168, 153), rgb(255, 255, 255)},
    {"high contrast", rgb(0, 0, 0), rgb(128, 128, 128), rgb(255, 255, 255)},
};

}  // namespace

const ButtonFace* buttonFaces() { return kFaces; }
int buttonFaceCount() { return int(sizeof kFaces / sizeof kFaces[0]); }

std::vector<char> etchedInk(const Image& picture, Rgb mask) {
  std::vector<char> ink(picture.pixels.size(), 0);
  for (size_t i = 0; i < picture.pixels.size(); ++i)
    ink[i] = picture.pixels[i] != mask && picture.pixels[i] != pal::white;
  return ink;
}

Image onFace(const Image& picture, Rgb mask, const ButtonFace& face) {
  Image out = makeImage(picture.width + 1, picture.height + 1, face.face);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (picture.at(x, y) != mask) out.set(x, y, picture.at(x, y));
  return out;
}

Image greyedOnFace(const Image& picture, Rgb mask, const ButtonFace& face) {
  // The control blits the monochrome ink twice: the highlight shifted by one
  // pixel, then the shadow over it in place, so the shadow wins where both
  // fall.
  std::vector<char> ink = etchedInk(picture, mask);
  Image out = makeImage(picture.width + 1, picture.height + 1, face.face);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (ink[size_t(y) * size_t(picture.width) + size_t(x)]) out.set(x + 1, y + 1, face.highlight);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (ink[size_t(y) * size_t(picture.width) + size_t(x)]) out.set(x, y, face.shadow);
  return out;
}

namespace {

// components: how many connected areas the pixels with want[i] set form,
// joined across edges and, with diagonals, across corners too; with border
// false only the areas that do not reach the picture's edge count.
int components(const std::vector<char>& want, int w, int h, bool diagonals, bool border) {
  std::vector<char> seen(want.size(), 0);
  int count = 0;
  for (int start = 0; start < w * h; ++start) {
    if (!want[size_t(start)] || seen[size_t(start)]) continue;
    bool touchesEdge = false;
    std::vector<int> todo{start};
    seen[size_t(start)] = 1;
    while (!todo.empty()) {
      int p = todo.back(), x = p % w, y = p / w;
      todo.pop_back();
      touchesEdge = touchesEdge || x == 0 || y == 0 || x == w - 1 || y == h - 1;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          if ((dx == 0 && dy == 0) || (!diagonals && dx != 0 && dy != 0)) continue;
          int u = x + dx, v = y + dy;
          if (u < 0 || v < 0 || u >= w || v >= h) continue;
          size_t q = size_t(v * w + u);
          if (want[q] && !seen[q]) seen[q] = 1, todo.push_back(int(q));
        }
    }
    if (border || !touchesEdge) ++count;
  }
  return count;
}

}  // namespace

GreyedForm greyedForm(const Image& picture, Rgb mask) {
  GreyedForm form;
  for (Rgb c : picture.pixels) {
    form.drawn += c != mask;
    form.white += c == pal::white;
  }
  std::vector<char> ink = etchedInk(picture, mask), open(ink.size());
  for (size_t i = 0; i < ink.size(); ++i) open[i] = !ink[i];
  // Ink that touches across a corner reads as one piece, and so closes an
  // open area there: open pixels join across edges only.
  form.parts = components(ink, picture.width, picture.height, true, true);
  form.openings = components(open, picture.width, picture.height, false, false);
  return form;
}
