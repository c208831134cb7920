/*
 * Writes a picture file front to back into one byte vector, working out the sizes first because
 * the headers that hold them come before the pixels.
 */
#include "bmp_file.h"

#include "colour_table.h"

std::vector<uint8_t> encodeBmpFile(const Image& img, int bitsPerPixel, const char* name) {
  ColourTable table;
  if (bitsPerPixel == 8 && !buildColourTable(img, 256, name, table)) return {};
  // Rounds a row up to a multiple of 4: 5 pixels at 24 bits take 15 bytes, and (15 + 3) & ~3 gives
  // 16.
  uint32_t stride = (uint32_t(img.width) * uint32_t(bitsPerPixel) / 8 + 3) & ~3u;
  uint32_t pixelBytes = stride * uint32_t(img.height);
  uint32_t tableBytes = bitsPerPixel == 8 ? 256 * 4 : 0;
  uint32_t offset = 14 + 40 + tableBytes;

  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  putU32(out, offset + pixelBytes);
  putU32(out, 0);
  putU32(out, offset);

  putInfoHeader(out, img.width, img.height, bitsPerPixel, pixelBytes, bitsPerPixel == 8 ? 256 : 0);
  // Without 8 bits per pixel the table was never built, so this adds nothing.
  putColourTable(out, table);
  for (int y = img.height - 1; y >= 0; --y) {
    size_t start = out.size();
    for (int x = 0; x < img.width; ++x) {
      Rgb c = img.at(x, y);
      if (bitsPerPixel == 8) {
        out.push_back(uint8_t(table.indexOf(c)));
      } else {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
      }
    }
    out.resize(start + stride, 0);
  }
  return out;
}
