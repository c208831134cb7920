#include "primitives.h"

#include <cstdlib>
#include <vector>

void fillRect(Image& img, int x, int y, int w, int h, Rgb c) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) img.set(x + i, y + j, c);
}

void frameRect(Image& img, int x, int y, int w, int h, Rgb c) {
  hline(img, x, y, w, c);
  hline(img, x, y + h - 1, w, c);
  vline(img, x, y, h, c);
  vline(img, x + w - 1, y, h, c);
}

void hline(Image& img, int x, int y, int n, Rgb c) {
  for (int i = 0; i < n; ++i) img.set(x + i, y, c);
}

void vline(Image& img, int x, int y, int n, Rgb c) {
  for (int j = 0; j < n; ++j) img.set(x, y + j, c);
}

void line(Image& img, int x0, int y0, int x1, int y1, Rgb c) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    img.set(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void shadedBox(Image& img, int x, int y, int w, int h, const pal::Ramp& ramp) {
  fillRect(img, x, y, w, h, ramp.base);
  hline(img, x + 1, y + 1, w - 2, ramp.hi);
  vline(img, x + 1, y + 1, h - 2, ramp.hi);
  hline(img, x + 1, y + h - 2, w - 2, ramp.shade);
  vline(img, x + w - 2, y + 1, h - 2, ramp.shade);
  frameRect(img, x, y, w, h, ramp.line);
}

namespace {

// The rim of lightRim and lightHalo: every background pixel in the
// rectangle with a dark pixel of the rectangle at one of the given offsets
// becomes rim.  Every pixel is decided before any is painted, so a rim
// pixel never earns a rim of its own.
struct Offset {
  int dx, dy;
};

void paintRim(Image& img, int x, int y, int w, int h, Rgb background, const Rgb* dark, int darkCount, Rgb rim,
              const Offset* offsets, int offsetCount) {
  auto isDark = [&](int px, int py) {
    if (px < x || py < y || px >= x + w || py >= y + h || px >= img.width || py >= img.height) return false;
    for (int i = 0; i < darkCount; ++i)
      if (img.at(px, py) == dark[i]) return true;
    return false;
  };
  std::vector<int> marks;
  for (int py = y; py < y + h; ++py)
    for (int px = x; px < x + w; ++px) {
      if (img.at(px, py) != background) continue;
      for (int i = 0; i < offsetCount; ++i)
        if (isDark(px + offsets[i].dx, py + offsets[i].dy)) {
          marks.push_back(py * img.width + px);
          break;
        }
    }
  for (int m : marks) img.set(m % img.width, m / img.width, rim);
}

}  // namespace

void lightRim(Image& img, int x, int y, int w, int h, Rgb background, const Rgb* dark, int darkCount, Rgb rim) {
  // The lit side: a dark pixel to the right or below.
  static const Offset kLitSide[] = {{1, 0}, {0, 1}};
  paintRim(img, x, y, w, h, background, dark, darkCount, rim, kLitSide, 2);
}

void lightHalo(Image& img, int x, int y, int w, int h, Rgb background, const Rgb* dark, int darkCount, Rgb rim) {
  // All round: a dark pixel across an edge or a corner.
  static const Offset kAllRound[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
  paintRim(img, x, y, w, h, background, dark, darkCount, rim, kAllRound, 8);
}

void paintGreyedTwin(Image& img, int fromX, int toX, int y, int w, int h, Rgb key) {
  auto drawn = [&](int i, int j) { return i >= 0 && j >= 0 && i < w && j < h && img.at(fromX + i, y + j) != key; };
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      if (!drawn(i, j)) continue;
      Rgb c = img.at(fromX + i, y + j);
      bool edge = !(drawn(i - 1, j) && drawn(i + 1, j) && drawn(i, j - 1) && drawn(i, j + 1));
      img.set(toX + i, y + j, c == pal::hole ? pal::hole : edge ? pal::greyed(pal::black) : pal::greyed(c));
    }
}
