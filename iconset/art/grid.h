#pragma once
#include <string>
#include <vector>

#include "image.h"

// Hand-drawn pictures are character grids: one string per row, one character
// per pixel, and a legend that says which colour each character paints.
// '.' and ' ' paint nothing, so a grid can be laid over a cell or another
// grid.  Variants of a picture (the five folders, greyed twins) are one grid
// with several legends.
struct Ink {
  char key;
  Rgb colour;
};
using Legend = std::vector<Ink>;
using Grid = std::vector<const char*>;

// paintGrid: paints grid with its top left corner at (x, y).  The grid is
// checked first: every row as wide as the first, every character in the
// legend.  A malformed grid paints nothing and is reported through
// artProblem, so that a row one character short fails the build instead of
// silently shifting a picture.  name identifies the grid in that report.
bool paintGrid(Image& img, int x, int y, const Grid& grid, const Legend& legend, const char* name);

// paintGridMirrored: as paintGrid, mirrored left to right (a tray's two
// arrows, heads facing the other way).
bool paintGridMirrored(Image& img, int x, int y, const Grid& grid, const Legend& legend, const char* name);

// withoutRow: the grid with one row left out, for a picture that must fit a
// cell one row lower than the one it was drawn for.
Grid withoutRow(const Grid& grid, int row);

// gridWidth / gridHeight: the size of a grid (0 for an empty one).
int gridWidth(const Grid& grid);
int gridHeight(const Grid& grid);

// artProblem: records a fault in the artwork; the program reports them all
// and fails.  artProblems: what has been recorded so far.
void artProblem(const std::string& what);
const std::vector<std::string>& artProblems();
