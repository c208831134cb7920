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
