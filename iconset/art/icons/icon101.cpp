// How to draw, review and write an icon: iconset/art/README.md.
#include "../grid.h"
#include "../icons.h"
#include "../palette.h"

namespace {

// A gilded figure in a robe that flares to its hem, hands folded at the
// breast, with two grey wings raised behind its shoulders.  The About box
// shows it on the dialog face, which is the standard light grey itself, so
// every part carries an outline in the dark step of its own colour, the
// figure's in dark yellow and the wings' in grey, as the rest of the set
// draws them; the wings' feathers hang in layers,
// each lit on its left edge and shaded on its right, their tips stepping
// down towards the figure so that they read as separate primaries.  The
// face is only two olive eyes: at this size a mouth or nose turns it into
// a mask.
// clang-format off
const Grid kWingedFigure = {
    "................................",
    "................................",
    "..GGG.........GOOO.........GGG..",
    ".GWWWG.......OWWYYO.......GWWWG.",
    "GWlllWG.....OWYYYYoO.....GWlllWG",
    "GlllllWG....OYoYYoYO....GWlllllG",
    "GlglWllWG...OYYYYYoO...GWllWlglG",
    "GWlgWgllWG...OYYYoO...GWllgWglWG",
    "GWlgWllllWG...OWoO...GWllllWglWG",
    "GWlgWlgWllGGOOWYYoOOOOllWglWglWG",
    "GWlgWlgWglGWWYYYYYYooOlgWglWglWG",
    "GWlgWlgWllGWYYYYYYYYoOllWglWglWG",
    "GGlgWlgWlgGWoYYYYYYooOglWglWglGG",
    "..GGWlgWlgGWYoYYYYoYoOglWglWGG..",
    "...GWlgWlgGWYYoWYoYYoOglWglWG...",
    "...GGlgWlgGWYYYooYYYoOglWglGG...",
    ".....GGWlgWOWoYYYYooOWglWGG.....",
    "......GWlgWGWoYYYYooOWglWG......",
    "......GGlgWOWoYYYYooOWglGG......",
    "........OOOWoYYYYYYooOOO........",
    ".........OOWoYYYoYYooOO.........",
    ".........OOWoYYYoYYooOO.........",
    ".........OWoYYYYoYYYooO.........",
    ".........OWoYYYYoYYYooO.........",
    "........OWYoYYYYoYYYoYoO........",
    "........OWoYYYYYoYYYYooO........",
    ".......OWYoYYYYYoYYYYoYoO.......",
    "......OWYYoYYYYYoYYYYoYYoO......",
    ".....OWYYoYYYYYYoYYYYYoYYoO.....",
    ".....OOOOOOOOOOOOOOOOOOOOOO.....",
    "................................",
    "................................",
};
// clang-format on

}  // namespace

void drawIcon101(IconGroup& group) {
  // Standard colours only: gold is yellow lit with white and shaded in
  // olive, the dark yellow that also outlines it; the wings are white,
  // light grey and grey, outlined in the grey.
  const Legend legend = {
      {'O', pal::standard16[3]},  {'G', pal::standard16[7]}, {'Y', pal::standard16[11]}, {'o', pal::standard16[3]},
      {'W', pal::standard16[15]}, {'l', pal::standard16[8]}, {'g', pal::standard16[7]},
  };
  paintGrid(group.images[0].pixels, 0, 0, kWingedFigure, legend, "icon101 winged figure");
}
