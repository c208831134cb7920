#pragma once
#include <vector>

#include "image.h"

// The bitmap strips of the module: one row of equally sized cells, cell 0 at
// the left.  The table below is the one place that knows each strip's
// geometry and what its cells are to each other; the drawing functions only
// fill cells, and the checks read the facts from here.

// CellPair: two cells of one strip, by index.
struct CellPair {
  int a, b;
};

// StripCells: what the icon set says of a strip's cells, beyond drawing them.
struct StripCells {
  std::vector<int> blank = {};         // cells that hold nothing but background
  std::vector<CellPair> same = {};     // b holds the very picture of a
  std::vector<CellPair> variant = {};  // b is a visibly changed variant of a
  // b is the greyed twin of colour cell a: drawStrip paints it from a (see
  // paintGreyedTwin) after the strip's drawing function has run.
  std::vector<CellPair> greyed = {};
  bool framesDiffer = false;  // an animation: no two cells alike
  // b is a greyed twin of colour cell a that the drawing function paints
  // itself, in greys picked for the picture where the luminance map lets
  // its marks run together; checked as the greyed ones are.
  std::vector<CellPair> greyedByHand = {};
};

struct StripSpec {
  int id;  // bitmap resource identifier
  int width, height;
  int bitsPerPixel;  // 24, or 8 with a 256-entry colour table
  int cells;
  int cellWidth, cellHeight;
  bool keyed;      // false: the cells are filled edge to edge
  Rgb background;  // the key colour every pixel outside a picture has
  void (*draw)(Image& strip);
  int extraColumns = 0;  // blank columns behind the last cell
  StripCells facts = {};
};

// stripSpecs / stripSpecCount: the 14 strips, in identifier order.
const StripSpec* stripSpecs();
int stripSpecCount();
// findStrip: the strip with that identifier, or null.
const StripSpec* findStrip(int id);
// drawStrip: the finished strip, background first, then the pictures and
// their greyed twins, with every marked hole turned into the key colour.
Image drawStrip(const StripSpec& spec);
// drawStripMarked: the same before that last step, marked holes still in
// pal::hole, so that the checks can tell a hole meant to be see-through
// from key colour left inside a picture by mistake.
Image drawStripMarked(const StripSpec& spec);

// isToolbarStrip: whether a host feeds the strip to the system's toolbar
// control, which replaces its mask colour (the grey face) with the button
// face and greys it itself for a disabled button.
bool isToolbarStrip(const StripSpec& spec);

// cellLeft: the x of a cell's left column.
inline int cellLeft(const StripSpec& spec, int cell) { return cell * spec.cellWidth; }

// One drawing function per strip, each in strips/stripNNN.cpp.
void drawStrip101(Image& strip);
void drawStrip102(Image& strip);
void drawStrip103(Image& strip);
void drawStrip104(Image& strip);
void drawStrip105(Image& strip);
void drawStrip106(Image& strip);
void drawStrip107(Image& strip);
void drawStrip108(Image& strip);
void drawStrip109(Image& strip);
void drawStrip110(Image& strip);
void drawStrip111(Image& strip);
void drawStrip112(Image& strip);
void drawStrip113(Image& strip);
void drawStrip114(Image& strip);
