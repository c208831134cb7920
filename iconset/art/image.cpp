/*
 * Makes a picture whose pixel count matches its width and height.
 */
#include "image.h"

Image makeImage(int w, int h, Rgb background) {
  Image img;
  img.width = w;
  img.height = h;
  img.pixels.assign(size_t(w) * size_t(h), background);
  return img;
}
