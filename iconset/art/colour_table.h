#pragma once
#include <cstdint>
#include <vector>

#include "image.h"

// A colour table for an indexed picture: the standard 16 colours first (so a
// 4-bit and an 8-bit image of one picture share indices), then every other
// colour of the picture in the order it is first met, scanning rows from the
// top.  capacity is 16 or 256; a picture with more colours than that (or a
// 4-bit picture with any colour outside the standard 16) is an art problem
// reported under name.  kSeeThrough maps to index 0.
struct ColourTable {
  std::vector<Rgb> colours;
  int indexOf(Rgb c) const;  // -1 when absent
};
bool buildColourTable(const Image& img, int capacity, const char* name, ColourTable& out);

// Little-endian writers for the file encoders.
void putU16(std::vector<uint8_t>& out, uint32_t v);
void putU32(std::vector<uint8_t>& out, uint32_t v);
// putInfoHeader: the 40-byte bitmap information header of an uncompressed
// picture, rows bottom-up (positive height), no preferred resolution.
void putInfoHeader(std::vector<uint8_t>& out, int width, int height, int bitsPerPixel, uint32_t imageBytes,
                   uint32_t coloursUsed);
// putColourTable: the table's entries as blue, green, red, 0.
void putColourTable(std::vector<uint8_t>& out, const ColourTable& table);
