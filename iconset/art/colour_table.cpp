/*
 * Gives a picture's colours the fixed indices an indexed bitmap needs, and writes the header and
 * table of such a file byte by byte. buildColourTable fills the table that indexOf searches and
 * putColourTable writes. The writers append to the caller's vector, so the order of calls is the
 * order in the file.
 */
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
    // At capacity 16 the standard colours already fill the table, so the first other colour fails
    // here.
    if (int(out.colours.size()) >= capacity) {
      artProblem(std::string(name) + ": more colours than a table of " + std::to_string(capacity) +
                 " holds (first extra: " + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) +
                 ")");
      return false;
    }
    out.colours.push_back(c);
  }
  // Padding keeps the written table at 4 bytes times capacity, 1024 for 256.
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

void putInfoHeader(std::vector<uint8_t>& out, int width, int height, int bitsPerPixel, uint32_t imageBytes,
                   uint32_t coloursUsed) {
  putU32(out, 40);
  putU32(out, uint32_t(width));
  putU32(out, uint32_t(height));
  putU16(out, 1);
  putU16(out, uint16_t(bitsPerPixel));
  putU32(out, 0);  // BI_RGB
  putU32(out, imageBytes);
  putU32(out, 0);
  putU32(out, 0);
  putU32(out, coloursUsed);
  putU32(out, 0);
}

void putColourTable(std::vector<uint8_t>& out, const ColourTable& table) {
  for (const Rgb& c : table.colours) {
    out.push_back(c.b);
    out.push_back(c.g);
    out.push_back(c.r);
    out.push_back(0);
  }
}
