/*
 * Checks the header and the total length before creating the image, then fills it from the top row
 * down, taking colours directly or through the table and letting the icon mask override them.
 */
#include "dib.h"

bool decodeDib(const std::vector<uint8_t>& b, bool iconImage, Rgb seeThrough, Image& out) {
  auto u16 = [&](size_t at) { return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8; };
  auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
  if (b.size() < 40 || u32(0) != 40) return false;
  int32_t w = int32_t(u32(4)), h = int32_t(u32(8));
  uint32_t bpp = u16(14), compression = u32(16), used = u32(32);
  if (w <= 0 || h <= 0 || compression != 0 || (bpp != 4 && bpp != 8 && bpp != 24)) return false;
  if (iconImage) h /= 2;
  // A zero count in the header stands for a full table: 16 entries at 4 bits, 256 at 8.
  uint32_t tableEntries = bpp == 24 ? 0 : (used ? used : 1u << bpp);
  size_t stride = (size_t(w) * bpp / 8 + 3) & ~size_t(3), maskStride = (size_t(w) / 8 + 3) & ~size_t(3);
  size_t pixels = 40 + tableEntries * 4;
  size_t need = pixels + stride * size_t(h) + (iconImage ? maskStride * size_t(h) : 0);
  if (b.size() < need) return false;

  out = makeImage(w, h, rgb(0, 0, 0));
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = b.data() + pixels + size_t(h - 1 - y) * stride;
    for (int x = 0; x < w; ++x) {
      Rgb c;
      if (bpp == 24) {
        c = rgb(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
      } else {
        // At 4 bits the high nibble is the left pixel: byte 0x5A gives index 5 at even x and 10 at
        // odd x.
        uint32_t index = bpp == 8 ? row[x] : (x % 2 ? row[x / 2] & 15 : row[x / 2] >> 4);
        // Failing here leaves `out` already replaced and partly drawn.
        if (index >= tableEntries) return false;
        const uint8_t* e = b.data() + 40 + index * 4;
        c = rgb(e[2], e[1], e[0]);
      }
      if (iconImage) {
        const uint8_t* mask = b.data() + pixels + stride * size_t(h) + size_t(h - 1 - y) * maskStride;
        if (mask[x / 8] & (0x80 >> (x % 8))) c = seeThrough;
      }
      out.set(x, y, c);
    }
  }
  return true;
}
