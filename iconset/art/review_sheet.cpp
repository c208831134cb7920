/*
 * Stacks three views of a strip on a white sheet with margins of 4: actual size, enlarged with
 * grid lines, and a silhouette at 2x.
 */
#include "review_sheet.h"

#include "primitives.h"

namespace {

void blit(Image& dst, int x0, int y0, const Image& src, int scale) {
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) fillRect(dst, x0 + x * scale, y0 + y * scale, scale, scale, src.at(x, y));
}

}  // namespace

Image reviewSheet(const Image& strip, int cellWidth, Rgb background, bool keyed, int scale) {
  const Rgb paperBack = rgb(255, 255, 255), gridLine = rgb(96, 96, 160), cellLine = rgb(255, 64, 64);
  int w = strip.width * scale + 1;
  // For a strip 16 high at scale 8 this is 4 + 16 + 4 + 128 + 1 + 4 + 32 + 4 = 193; the extra 1
  // holds the closing grid line.
  int h = 4 + strip.height + 4 + strip.height * scale + 1 + 4 + strip.height * 2 + 4;
  Image sheet = makeImage(w + 8, h, paperBack);
  blit(sheet, 4, 4, strip, 1);

  int top = 4 + strip.height + 4;
  blit(sheet, 4, top, strip, scale);
  for (int x = 0; x <= strip.width; ++x)
    vline(sheet, 4 + x * scale, top, strip.height * scale + 1, x % cellWidth == 0 ? cellLine : gridLine);
  for (int y = 0; y <= strip.height; ++y) hline(sheet, 4, top + y * scale, strip.width * scale + 1, gridLine);

  Image silhouette = strip;
  // When keyed is false, every pixel turns black, including those equal to background.
  for (Rgb& c : silhouette.pixels) c = (keyed && c == background) ? paperBack : rgb(0, 0, 0);
  blit(sheet, 4, top + strip.height * scale + 1 + 4, silhouette, 2);
  return sheet;
}
