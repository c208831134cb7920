#include "pointing_hand_tb.h"

#include <string>
#include <vector>

#include "../grid.h"
#include "../palette.h"

namespace {

// Index finger up, the other fingers curled into the palm, their tops and
// the creases between them marked, the thumb out on the left.
const Grid kHand = {
    "...LLLL......",
    "...LhhL......",
    "...LhdL......",
    "...LhdL......",
    "...LhdLLLL...",
    "...LhshhhLLLL",
    "LLLLhssdshhhL",
    "LhhhsssdsssdL",
    "LhsssssssssdL",
    "LLhssssssssdL",
    ".LhssssssssdL",
    ".LLhsssssssdL",
    "..LLhsssssdLL",
    "...LhddddddL.",
    "...LLLLLLLLL.",
};

Legend skinLegend(bool turned) {
  // Turned half round, the pixels of the lit edges face the bottom right,
  // so the lit and shaded steps trade places.
  const Rgb lit = turned ? pal::skin.shade : pal::skin.hi;
  const Rgb shaded = turned ? pal::skin.hi : pal::skin.shade;
  return Legend{{'L', pal::skin.line}, {'h', lit}, {'s', pal::skin.base}, {'d', shaded}};
}

}  // namespace

void paintPointingHandUpTb(Image& img, int x, int y) {
  paintGrid(img, x, y, kHand, skinLegend(false), "pointing hand");
}

void paintPointingHandDownTb(Image& img, int x, int y) {
  // Turned, two rows of the back of the hand are traded for two more of
  // the finger, so that the finger reaches well out of the fist and does
  // not read as a thumb turned down.
  const int palmRow = 3, fingerRow = 11;
  static const std::vector<std::string> rows = [] {
    std::vector<std::string> turned;
    for (auto row = kHand.rbegin(); row != kHand.rend(); ++row) {
      const std::string forward = *row;
      turned.emplace_back(forward.rbegin(), forward.rend());
    }
    turned.insert(turned.begin() + fingerRow, 2, turned[fingerRow]);
    turned.erase(turned.begin() + palmRow, turned.begin() + palmRow + 2);
    return turned;
  }();
  Grid grid;
  for (const std::string& row : rows) grid.push_back(row.c_str());
  paintGrid(img, x, y, grid, skinLegend(true), "pointing hand down");
}
