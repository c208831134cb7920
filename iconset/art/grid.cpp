/*
 * Paints character grids into an image, checking the whole grid before the first pixel, so a
 * malformed one leaves the image untouched. Both public painters share one routine and differ only
 * in the column it writes to. Faults collect in a single list that nothing here clears.
 */
#include "grid.h"

#include <cstring>

namespace {

// Built on first use, so a fault recorded while another file's globals are being set up finds the
// list ready.
std::vector<std::string>& problems() {
  static std::vector<std::string> list;
  return list;
}

const Ink* findInk(const Legend& legend, char key) {
  for (const Ink& ink : legend)
    if (ink.key == key) return &ink;
  return nullptr;
}

// Goes on after a fault, so one run reports every bad row and character. An empty grid passes.
bool checkGrid(const Grid& grid, const Legend& legend, const char* name) {
  bool ok = true;
  size_t width = grid.empty() ? 0 : std::strlen(grid[0]);
  for (size_t row = 0; row < grid.size(); ++row) {
    size_t len = std::strlen(grid[row]);
    if (len != width) {
      artProblem(std::string(name) + ": row " + std::to_string(row) + " is " + std::to_string(len) +
                 " wide, row 0 is " + std::to_string(width));
      ok = false;
    }
    for (size_t col = 0; col < len; ++col) {
      char c = grid[row][col];
      if (c != '.' && c != ' ' && !findInk(legend, c)) {
        artProblem(std::string(name) + ": row " + std::to_string(row) + " col " + std::to_string(col) + ": '" + c +
                   "' is not in the legend");
        ok = false;
      }
    }
  }
  return ok;
}

bool paint(Image& img, int x, int y, const Grid& grid, const Legend& legend, const char* name, bool mirror) {
  if (!checkGrid(grid, legend, name)) return false;
  int w = gridWidth(grid);
  for (int row = 0; row < int(grid.size()); ++row)
    for (int col = 0; col < w; ++col) {
      char c = grid[size_t(row)][col];
      if (c == '.' || c == ' ') continue;
      // checkGrid has proved that findInk finds this key, so the pointer is not null. Mirrored, a
      // grid 5 wide puts column 0 at x + 4 and column 4 at x.
      img.set(x + (mirror ? w - 1 - col : col), y + row, findInk(legend, c)->colour);
    }
  return true;
}

}  // namespace

bool paintGrid(Image& img, int x, int y, const Grid& grid, const Legend& legend, const char* name) {
  return paint(img, x, y, grid, legend, name, false);
}

bool paintGridMirrored(Image& img, int x, int y, const Grid& grid, const Legend& legend, const char* name) {
  return paint(img, x, y, grid, legend, name, true);
}

// The result points at the same row strings as grid; a row number outside the grid drops nothing.
Grid withoutRow(const Grid& grid, int row) {
  Grid out;
  for (int i = 0; i < int(grid.size()); ++i)
    if (i != row) out.push_back(grid[size_t(i)]);
  return out;
}

int gridWidth(const Grid& grid) { return grid.empty() ? 0 : int(std::strlen(grid[0])); }
int gridHeight(const Grid& grid) { return int(grid.size()); }

void artProblem(const std::string& what) { problems().push_back(what); }
const std::vector<std::string>& artProblems() { return problems(); }
