// How to draw, review and write a strip: iconset/art/README.md.
#include "../motifs/envelope_sprig.h"
#include "../primitives.h"
#include "../strips.h"

#include <utility>
#include <vector>

namespace {

// fillPockets: where the band closes off a notch of the ground between
// leaves, the notch would become a hole in the picture; light it instead, as
// the band's glow spilling into it.
void fillPockets(Image& strip, int left, int size) {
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
      if (!open[size_t(j * size + i)] && strip.at(left + i, j) == pal::nightKey)
        strip.set(left + i, j, pal::glow.line);
}

}  // namespace

// Frame 0 is the still picture; frames 1 to 12 lay a bright band two rows
// thick over it that sweeps from the top edge to the bottom row, about
// three rows a frame: a softer trailing row above the bright leading one.
// The band stops one column short of each side so that frames never touch.
void drawStrip107(Image& strip) {
  const StripSpec& spec = *findStrip(107);
  const int frames = spec.cells, size = spec.cellWidth;
  for (int f = 0; f < frames; ++f) paintEnvelopeSprigClear30(strip, cellLeft(spec, f), 0);
  for (int f = 1; f < frames; ++f) {
    // Spread the eleven steps evenly over rows 1..29, so frame 1 starts on
    // the top row and frame 12 lands on the bottom row exactly.
    const int lead = 1 + ((f - 1) * (size - 2) + 5) / (frames - 2);
    const int x = cellLeft(spec, f);
    hline(strip, x + 1, lead - 1, size - 2, pal::glow.shade);
    hline(strip, x + 1, lead, size - 2, pal::glow.base);
    fillPockets(strip, x, size);
  }
}
