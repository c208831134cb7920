#include "colour_table.h"

#include <string>

#include "grid.h"
#include "icons.h"
#include "palette.h"

int ColourTable::indexOf(Rgb c) const {
  if (c == kSeeThrough) return 0;
  for (size_t i = 0; i < colours.size(); ++i)
    if (colours[i] == c) return int(i);
  return -1;
}

bool buildColourTable(const Image& img, int capacity, const char* name, ColourTable& out) {
  out.colours.assign(pal::standard16, pal::standard16 + 16);
  for (const Rgb& c : img.pixels) {
    if (out.indexOf(c) >= 0) continue;
    if (int(out.colours.size()) >= capacity) {
      artProblem(std::string(name) + ": more colours than a table of " + std::to_string(capacity) +
                 " holds (first extra: " + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                 std::to_string(c.b) + ")");
      return false;
    }
    out.colours.push_back(c);
  }
  out.colours.resize(size_t(capacity), rgb(0, 0, 0));
  return true;
}

void putU16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}

void putU32(std::vector<uint8_t>& out, uint32_t v) {
  putU16(out, v & 0xFFFF);
  putU16(out, v >> 16);
}
