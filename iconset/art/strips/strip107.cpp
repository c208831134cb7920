// How to draw, review and write a strip: iconset/art/README.md.
#include "../motifs/envelope_sprig.h"
#include "../primitives.h"
#include "../strips.h"

#include <utility>
#include <vector>

namespace {

// markPockets: where the band closes off a notch of the ground between the
// stem and a leaf, the notch stays ground, marked as a see-through hole, so
// the picture above the band is the still picture's in every frame and
// nothing in it flickers as the band passes.
void markPockets(Image& strip, int left, int size) {
  std::vector<char> open(size_t(size * size), 0);
  std::vector<std::pair<int, int>> todo;
  auto visit = [&](int i, int j) {
    if (i < 0 || j < 0 || i >= size || j >= size || open[size_t(j * size + i)]) return;
    if (strip.at(left + i, j) != pal::nightKey) return;
    open[size_t(j * size + i)] = 1;
    todo.push_back({i, j});
  };
  for (int k = 0; k < size; ++k) visit(k, 0), visit(k, size - 1), visit(0, k), visit(size - 1, k);
  while (!todo.empty()) {
    auto [i, j] = todo.back();
    todo.pop_back();
    visit(i + 1, j), visit(i - 1, j), visit(i, j + 1), visit(i, j - 1);
  }
  for (int j = 0; j < size; ++j)
    for (int i = 0; i < size; ++i)
      if (!open[size_t(j * size + i)] && strip.at(left + i, j) == pal::nightKey) strip.set(left + i, j, pal::hole);
}

}  // namespace

// Frame 0 is the still picture; frames 1 to 12 lay a bright band two rows
// thick over it that sweeps from the top edge to the bottom row: a softer
// trailing row above the bright leading one, over a picture that is the
// same in every frame.  The band stops one column short of each side so
// that frames never touch.
void drawStrip107(Image& strip) {
  const StripSpec& spec = *findStrip(107);
  const int frames = spec.cells, size = spec.cellHeight, sweeps = frames - 1;
  for (int f = 0; f < frames; ++f) paintEnvelopeSprigClear30(strip, cellLeft(spec, f), 0);
  for (int f = 1; f < frames; ++f) {
    // Twelve band frames share the 30 rows, 2.5 rows each, which whole
    // rows can only take as steps of 3 and 2.  The band's top row is its
    // share rounded up, ceil(30 * (f - 1) / 12): rows 0, 3, 5, 8, ... 25,
    // 28, so frame 1 starts on the top edge, frame 12 ends on the bottom
    // row, and the steps alternate 3, 2, 3, 2 ... 3, never two alike in a
    // row: as even as whole rows allow.
    const int top = ((f - 1) * size + sweeps - 1) / sweeps;
    const int x = cellLeft(spec, f);
    hline(strip, x + 1, top, spec.cellWidth - 2, pal::glow.shade);
    hline(strip, x + 1, top + 1, spec.cellWidth - 2, pal::glow.base);
    markPockets(strip, x, size);
  }
}
