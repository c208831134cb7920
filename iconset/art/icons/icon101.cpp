// How to draw, review and write an icon: iconset/art/README.md.
#include "../grid.h"
#include "../icons.h"
#include "../palette.h"

namespace {

// A gilded figure in a long robe, arms at its sides, with two grey wings
// raised behind its shoulders.  The About box shows it on the dialog face,
// which is the standard light grey itself, so the wings are white feathers
// edged in the darker grey and the figure carries a black outline.
const Grid kWingedFigure = {
    "................................",
    ".g............................g.",
    "gwg...........KKKK...........gwg",
    "gwwg.........KhhYsK.........gwwg",
    "gwwwg........KhYYsK........gwwwg",
    "ggwwwg.......KYYYsK.......gwwwgg",
    "glgwwwg......KYYYsK......gwwwglg",
    "glggwwwg.....KYYYsK.....gwwwgglg",
    "glglgwwwg.....KKKK.....gwwwglglg",
    "glgllgwwwg....KYsK....gwwwgllglg",
    ".ggllggwwwgKKKKYYKKKKgwwwggllgg.",
    ".ggllglgwwKhhYYYYsYYsKwwglgllgg.",
    "..gllgllgwKhYKYYYsKYsKwgllgllg..",
    "...glgllggKhYKYYYsKYsKggllglg...",
    "...glgllglKhYKYYYsKYsKlgllglg...",
    "....ggllglKhYKYYYsKYsKlgllgg....",
    ".....gllglKhYKYYYsKYsKlgllg.....",
    "......glglKhYKYYYsKYsKlglg......",
    "......glglKhYKYYYsKYsKlglg......",
    ".......gglKhYKYYYsKYsKlgg.......",
    "........glKKKKYYYsKKKKlg........",
    ".........gllKhYYsYsKllg.........",
    "..........ggKhYYsYsKgg..........",
    "...........KhYYYsYYsK...........",
    "...........KhYYYsYYsK...........",
    "..........KhYYYYsYYYsK..........",
    "..........KhYYYYsYYYsK..........",
    ".........KhYYYYYsYYYYsK.........",
    ".........KhYYYYYsYYYYsK.........",
    ".........KKKKKKKKKKKKKK.........",
    "................................",
    "................................",
};

}  // namespace

void drawIcon101(IconGroup& group) {
  // Standard colours only: gold is yellow lit with white and shaded in
  // olive; grey is the two standard greys.
  const Legend legend = {
      {'K', pal::standard16[0]},  {'Y', pal::standard16[11]}, {'h', pal::standard16[15]},
      {'s', pal::standard16[3]},  {'g', pal::standard16[7]},  {'w', pal::standard16[15]},
      {'l', pal::standard16[8]},
  };
  paintGrid(group.images[0].pixels, 0, 0, kWingedFigure, legend, "icon101 winged figure");
}
