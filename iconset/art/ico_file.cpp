/*
 * Encodes icon images and gathers them behind a directory. encodeIcoFile encodes all images first,
 * since each directory entry needs its image's length and offset, and later appends them in
 * directory order. Colours and transparency are written in two separate passes over the same
 * pixels.
 */
#include "ico_file.h"

#include <string>

#include "colour_table.h"

std::vector<uint8_t> encodeIconImage(const IconImage& image, bool& ok) {
  std::string name = "icon image " + std::to_string(image.id);
  ColourTable table;
  ok = buildColourTable(image.pixels, image.bitsPerPixel == 4 ? 16 : 256, name.c_str(), table);
  if (!ok) return {};
  const int n = image.size;
  // At 16 pixels and 4 bits a colour row is 8 bytes; a mask row is 2, padded to 4.
  uint32_t colourStride = (uint32_t(n) * uint32_t(image.bitsPerPixel) / 8 + 3) & ~3u;
  uint32_t maskStride = (uint32_t(n) / 8 + 3) & ~3u;

  std::vector<uint8_t> out;
  // Doubled height: the colour rows, then the mask rows.
  putInfoHeader(out, n, 2 * n, image.bitsPerPixel, (colourStride + maskStride) * uint32_t(n), 0);
  putColourTable(out, table);
  for (int y = n - 1; y >= 0; --y) {
    std::vector<uint8_t> row(colourStride, 0);
    for (int x = 0; x < n; ++x) {
      // See-through gives index 0 here; the mask pass below marks the same pixel.
      int index = table.indexOf(image.pixels.at(x, y));
      // At 4 bits two pixels share a byte, the left one in the high half: indexes 3 and 10 make
      // 0x3A.
      if (image.bitsPerPixel == 8)
        row[size_t(x)] = uint8_t(index);
      else
        row[size_t(x / 2)] |= uint8_t(x % 2 ? index : index << 4);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  for (int y = n - 1; y >= 0; --y) {
    std::vector<uint8_t> row(maskStride, 0);
    // The leftmost pixel is the top bit: x = 10 sets 0x20 in byte 1.
    for (int x = 0; x < n; ++x)
      if (image.pixels.at(x, y) == kSeeThrough) row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

std::vector<uint8_t> encodeIcoFile(const IconGroup& group) {
  std::vector<std::vector<uint8_t>> images;
  for (const IconImage& image : group.images) {
    bool ok = false;
    images.push_back(encodeIconImage(image, ok));
    if (!ok) return {};
  }
  std::vector<uint8_t> out;
  putU16(out, 0);
  putU16(out, 1);  // icon
  putU16(out, uint16_t(group.images.size()));
  // The first image follows the 6-byte header and 16 bytes per entry: at 38 for two images.
  uint32_t offset = 6 + 16 * uint32_t(group.images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    const IconImage& image = group.images[i];
    out.push_back(uint8_t(image.size));
    out.push_back(uint8_t(image.size));
    out.push_back(uint8_t(image.colourCountField));
    out.push_back(0);
    putU16(out, 1);  // planes
    putU16(out, uint16_t(image.bitsPerPixel));
    putU32(out, uint32_t(images[i].size()));
    putU32(out, offset);
    offset += uint32_t(images[i].size());
  }
  for (const auto& bytes : images) out.insert(out.end(), bytes.begin(), bytes.end());
  return out;
}
