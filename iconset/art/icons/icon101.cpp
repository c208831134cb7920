// How to draw, review and write an icon: iconset/art/README.md.
#include "../grid.h"
#include "../icons.h"
#include "../palette.h"

namespace {

// A gilded figure in a robe that flares to its hem, hands folded at the
// breast, with two grey wings raised behind its shoulders.  The About box
// shows it on the dialog face, which is the standard light grey itself, so
// every part carries a black outline; the wings' feathers hang in layers,
// each lit on its left edge and shaded on its right, their tips stepping
// down towards the figure so that they read as separate primaries.  The
// face is only two olive eyes: at this size a mouth or nose turns it into
// a mask.
const Grid kWingedFigure = {
    "................................",
    "................................",
    "..KKK.........KKKK.........KKK..",
    ".KWWWK.......KWWYYK.......KWWWK.",
    "KWlllWK.....KWYYYYoK.....KWlllWK",
    "KlllllWK....KYoYYoYK....KWlllllK",
    "KlglWllWK...KYYYYYoK...KWllWlglK",
    "KWlgWgllWK...KYYYoK...KWllgWglWK",
    "KWlgWllllWK...KWoK...KWllllWglWK",
    "KWlgWlgWllKKKKWYYoKKKKllWglWglWK",
    "KWlgWlgWglKWWYYYYYYooKlgWglWglWK",
    "KWlgWlgWllKWYYYYYYYYoKllWglWglWK",
    "KKlgWlgWlgKWoYYYYYYooKglWglWglKK",
    "..KKWlgWlgKWYoYYYYoYoKglWglWKK..",
    "...KWlgWlgKWYYoWYoYYoKglWglWK...",
    "...KKlgWlgKWYYYooYYYoKglWglKK...",
    ".....KKWlgWKWoYYYYooKWglWKK.....",
    "......KWlgWKWoYYYYooKWglWK......",
    "......KKlgWKWoYYYYooKWglKK......",
    "........KKKWoYYYYYYooKKK........",
    ".........KKWoYYYoYYooKK.........",
    ".........KKWoYYYoYYooKK.........",
    ".........KWoYYYYoYYYooK.........",
    ".........KWoYYYYoYYYooK.........",
    "........KWYoYYYYoYYYoYoK........",
    "........KWoYYYYYoYYYYooK........",
    ".......KWYoYYYYYoYYYYoYoK.......",
    "......KWYYoYYYYYoYYYYoYYoK......",
    ".....KWYYoYYYYYYoYYYYYoYYoK.....",
    ".....KKKKKKKKKKKKKKKKKKKKKK.....",
    "................................",
    "................................",
};

}  // namespace

void drawIcon101(IconGroup& group) {
  // Standard colours only: gold is yellow lit with white and shaded in
  // olive; the wings are white, light grey and grey.
  const Legend legend = {
      {'K', pal::standard16[0]}, {'Y', pal::standard16[11]}, {'o', pal::standard16[3]},
      {'W', pal::standard16[15]}, {'l', pal::standard16[8]},  {'g', pal::standard16[7]},
  };
  paintGrid(group.images[0].pixels, 0, 0, kWingedFigure, legend, "icon101 winged figure");
}
