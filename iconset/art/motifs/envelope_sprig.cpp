#include "envelope_sprig.h"

#include <cmath>
#include <vector>

#include "../grid.h"
#include "../primitives.h"

namespace {

// A leaf: a pointed ellipse around (cx, cy), its long axis along angle
// (degrees, 0 pointing right, counter-clockwise).  Rasterised by a plain
// inside test, never blended; the centres sit on half pixels offset by a
// tenth so the 45-degree edges step the same way every time.
struct Leaf {
  double cx, cy, angle, length, width;
};

bool insideLeaf(const Leaf& l, double px, double py) {
  const double r = l.angle * 3.14159265358979 / 180.0;
  const double dx = px - l.cx, dy = py - l.cy;
  const double u = dx * std::cos(r) - dy * std::sin(r);
  const double v = dx * std::sin(r) + dy * std::cos(r);
  // Narrowing towards both ends makes the tip pointed instead of round.
  const double a = l.length / 2, b = l.width / 2;
  if (std::fabs(u) > a) return false;
  const double t = u / a;
  return std::fabs(v) <= b * (1 - t * t) * 1.15;
}

// paintLeaves: the leaves as one area, edged in rim, lit just inside the
// top-left edge, shaded just inside the bottom-right one, base between.
void paintLeaves(Image& img, int x, int y, int w, int h, const std::vector<Leaf>& leaves, const pal::Ramp& ramp,
                 Rgb rim) {
  std::vector<char> in(size_t(w * h), 0);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      for (const Leaf& l : leaves)
        if (insideLeaf(l, i + 0.5, j + 0.5)) in[size_t(j * w + i)] = 1;
  auto at = [&](int i, int j) { return i >= 0 && j >= 0 && i < w && j < h && in[size_t(j * w + i)]; };
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      if (!at(i, j)) continue;
      Rgb c = ramp.base;
      if (!at(i - 1, j) || !at(i + 1, j) || !at(i, j - 1) || !at(i, j + 1))
        c = rim;
      else if (!at(i - 1, j - 1))
        c = ramp.hi;
      else if (!at(i + 1, j + 1))
        c = ramp.shade;
      img.set(x + i, y + j, c);
    }
}

// Where the sprig lies: its stem from (sx, sy) to the tip (ex, ey), in the
// picture's own pixels, and the size of its leaves.
struct SprigPlace {
  int envelopeTop;
  double sx, sy, ex, ey, leafLength, leafWidth;
};

// paintEnvelopeAndSprig: the 30x30 envelope with the sprig laid in front of
// it at place.
void paintEnvelopeAndSprigOn(Image& img, int x, int y, const SprigPlace& place);

// A sprig crossing the envelope's edge can close off a notch of ground
// between stem, leaves and edge: a hole in the picture on a keyed ground.
// So the picture is drawn on scratch first and every notch the outside
// cannot reach is filled with the leaves' rim, as if the leaves touched.
void paintEnvelopeAndSprig(Image& img, int x, int y, const SprigPlace& place) {
  const int size = 30;
  const Rgb unpainted = rgb(1, 2, 3);  // in no ramp, so never drawn
  Image scratch = makeImage(size, size, unpainted);
  paintEnvelopeAndSprigOn(scratch, 0, 0, place);
  std::vector<char> outside(size_t(size * size), 0);
  std::vector<int> todo;
  auto visit = [&](int i, int j) {
    if (i < 0 || j < 0 || i >= size || j >= size) return;
    const size_t k = size_t(j * size + i);
    if (outside[k] || scratch.at(i, j) != unpainted) return;
    outside[k] = 1;
    todo.push_back(int(k));
  };
  for (int k = 0; k < size; ++k) visit(k, 0), visit(k, size - 1), visit(0, k), visit(size - 1, k);
  while (!todo.empty()) {
    const int k = todo.back();
    todo.pop_back();
    const int i = k % size, j = k / size;
    visit(i + 1, j), visit(i - 1, j), visit(i, j + 1), visit(i, j - 1);
  }
  for (int j = 0; j < size; ++j)
    for (int i = 0; i < size; ++i) {
      if (outside[size_t(j * size + i)]) continue;
      const Rgb c = scratch.at(i, j);
      img.set(x + i, y + j, c == unpainted ? pal::green.shade : c);
    }
}

void paintEnvelopeAndSprigOn(Image& img, int x, int y, const SprigPlace& place) {
  // The envelope: the paper's dark outline like every other envelope, its
  // white body light enough to stand off the near-black ground of the
  // animation; a shallow V flap in 2:1 steps.
  const int bx = x + 1, by = y + place.envelopeTop, bw = 28, bh = 18;
  fillRect(img, bx, by, bw, bh, pal::paper.base);
  hline(img, bx + 1, by + bh - 2, bw - 2, pal::paper.shade);
  vline(img, bx + bw - 2, by + 1, bh - 2, pal::paper.shade);
  vline(img, bx + 1, by + 1, bh - 3, pal::white);
  frameRect(img, bx, by, bw, bh, pal::paper.line);
  // The flap above the V is the lit side: white down to the fold.
  for (int i = 0; i < 13; ++i) {
    int row = by + 1 + i / 2;
    hline(img, bx + 2 + i, row, bw - 4 - 2 * i, pal::white);
    img.set(bx + 1 + i, row, pal::paper.line);
    img.set(bx + bw - 2 - i, row, pal::paper.line);
  }
  // The sprig, in front: a brown stem, leaves in pairs pointing forward and
  // one at the tip, like a sprig pinned to the letter.
  const double sx = place.sx, sy = place.sy, ex = place.ex, ey = place.ey;
  line(img, x + int(sx), y + int(sy), x + int(ex), y + int(ey), pal::brown.base);
  const double len = std::hypot(ex - sx, ey - sy);
  const double dx = (ex - sx) / len, dy = (ey - sy) / len;
  const double stemAngle = std::atan2(-dy, dx) * 180.0 / 3.14159265358979;
  std::vector<Leaf> leaves;
  const double at[] = {0.35, 0.7};
  const double reach = place.leafWidth * 0.85;
  for (int k = 0; k < 2; ++k)
    for (int side = -1; side <= 1; side += 2) {
      const double px = sx + (ex - sx) * at[k], py = sy + (ey - sy) * at[k];
      // The normal (-dy, dx) turned to this side, plus a step forward.
      const double cx = px + dx * 1.5 + side * -dy * reach, cy = py + dy * 1.5 + side * dx * reach;
      leaves.push_back({cx, cy, stemAngle - side * 55.0, place.leafLength, place.leafWidth});
    }
  leaves.push_back({ex + dx * 2.5, ey + dy * 2.5, stemAngle, place.leafLength, place.leafWidth});
  // Each leaf edged on its own, so that overlapping leaves stay apart.
  for (const Leaf& l : leaves) paintLeaves(img, x, y, 30, 30, {l}, pal::green, pal::green.shade);
}

}  // namespace

void paintEnvelopeSprigClear30(Image& img, int x, int y) {
  paintEnvelopeAndSprig(img, x, y, {3, 12.1, 26.1, 24.1, 15.1, 7.5, 4.0});
}

void paintEnvelopeSprig16(Image& img, int x, int y) {
  // The envelope fills the box and reads first: its whole V and most of its
  // paper stay in sight.  The sprig is three small leaves tucked into the
  // lower right corner on a short brown stem, mid green edged all round in
  // the darker green, as the large picture draws them.  With pale green
  // lights and no dark edge against the ground the leaves shrank to a few
  // muddy pixels; larger, they merged into one patch over half the
  // envelope.
  // clang-format off
  const Grid kPicture = {
      "................",
      ".oooooooooooooo.",
      ".oLwwwwwwwwwwLo.",
      ".ohLwwwwwwwwLpo.",
      ".ohpLwwwwwwLppo.",
      ".ohppLwwwwLpppo.",
      ".ohpppLwwLppppo.",
      ".ohppppLLppppbK.",
      ".ohppppppppKbbK.",
      ".ohpppppppKbbKo.",
      ".ohppppKKpSKKso.",
      ".ossssKbKSsssso.",
      ".ooooooKSoKKKoo.",
      "........S.KbbK..",
      ".......S...KK...",
      "................",
  };
  // clang-format on
  const Legend legend = {
      {'o', pal::paper.line},  {'L', pal::paper.line},  {'w', pal::white},    {'h', pal::white},
      {'p', pal::paper.base},  {'s', pal::paper.shade}, {'H', pal::green.hi}, {'b', pal::green.base},
      {'K', pal::green.shade}, {'S', pal::brown.base},
  };
  paintGrid(img, x, y, kPicture, legend, "envelope sprig 16");
}
