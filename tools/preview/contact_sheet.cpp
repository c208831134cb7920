/*
 * Draws a module's bitmaps and icon groups onto one tall image. contactSheet goes through the ids
 * in rising order, bitmaps before icon groups, and addStrip and addIconGroup turn each resource
 * into blocks of full sheet width, which Sheet::join stacks in the order they were added.
 * Transparent pixels travel through the decoded images as one marker colour, which blit and zoomed
 * replace with a background.
 */
#include "contact_sheet.h"

#include <cstdio>
#include <string>

#include "dib.h"
#include "primitives.h"
#include "tiny_font.h"

namespace {

const int kSheetWidth = 1440, kMargin = 12, kZoom = 8;
// kSeeThroughMark is reserved: a picture's pixel of exactly this colour is drawn as background.
const Rgb kPaper = rgb(250, 250, 250), kText = rgb(24, 24, 40), kGrid = rgb(150, 150, 170),
          kCellLine = rgb(220, 40, 40), kLight = rgb(240, 240, 240), kDark = rgb(24, 32, 64),
          kSeeThroughMark = rgb(1, 254, 3);

// Resource type numbers: 2, 3 and 14 are Windows' own, 241 is the one MFC uses for toolbar
// layouts.
enum : uint32_t { kBitmap = 2, kIcon = 3, kGroupIcon = 14, kToolbar = 241 };

void blit(Image& dst, int x0, int y0, const Image& src, Rgb seeThroughAs) {
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      Rgb c = src.at(x, y);
      dst.set(x0 + x, y0 + y, c == kSeeThroughMark ? seeThroughAs : c);
    }
}

// zoomed: src at kZoom with a one-pixel grid between its pixels.
Image zoomed(const Image& src, Rgb seeThroughAs) {
  // The extra pixel closes the grid at the right and bottom: 16 pixels become 129. Pixel x fills
  // columns 8x + 1 to 8x + 7, and column 8x stays grid.
  Image out = makeImage(src.width * kZoom + 1, src.height * kZoom + 1, kGrid);
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      Rgb c = src.at(x, y);
      fillRect(out, x * kZoom + 1, y * kZoom + 1, kZoom - 1, kZoom - 1, c == kSeeThroughMark ? seeThroughAs : c);
    }
  return out;
}

// The marker colour is copied unchanged, so the background can still be chosen when the piece is
// zoomed. The columns x0 to x0 + w - 1 must lie inside src.
Image crop(const Image& src, int x0, int w) {
  Image out = makeImage(w, src.height, rgb(0, 0, 0));
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < w; ++x) out.set(x, y, src.at(x0 + x, y));
  return out;
}

struct Sheet {
  std::vector<Image> blocks;
  void add(Image b) { blocks.push_back(std::move(b)); }
  void heading(const std::string& text, int scale = 2) {
    Image b = makeImage(kSheetWidth, 7 * scale + 6, kPaper);
    drawText(b, kMargin, 4, text.c_str(), kText, scale);
    add(std::move(b));
  }
  Image join() const {
    int h = 0;
    for (const Image& b : blocks) h += b.height;
    // Heights are summed first because the image is made once at its final size, with a margin
    // left below the last block.
    Image out = makeImage(kSheetWidth, h + kMargin, kPaper);
    int y = 0;
    for (const Image& b : blocks) {
      blit(out, 0, y, b, kPaper);
      y += b.height;
    }
    return out;
  }
};

// The command ids of the toolbar layout with the same id as the bitmap, in button order. The
// layout is a run of 16-bit words, low byte first: version, button width, button height, item
// count, then one id per item. When it is missing or shorter than those four words, the result is
// empty and summary is left as it was.
std::vector<uint32_t> toolbarButtons(const std::vector<PeResource>& all, uint32_t id, std::string& summary) {
  std::vector<uint32_t> buttons;
  const PeResource* layout = findResource(all, kToolbar, id);
  if (!layout || layout->bytes.size() < 8) return buttons;
  auto word = [&](size_t i) { return uint32_t(layout->bytes[2 * i]) | uint32_t(layout->bytes[2 * i + 1]) << 8; };
  uint32_t count = word(3);
  summary = "  TOOLBAR LAYOUT: VERSION " + std::to_string(word(0)) + ", BUTTONS " + std::to_string(word(1)) + "X" +
            std::to_string(word(2)) + ", " + std::to_string(count) + " ITEMS";
  // Item i is at bytes 8 + 2i and 9 + 2i, so a count larger than the data ends at the last whole
  // word. An id of 0 is a separator, which has no picture in the strip, and is left out to keep
  // buttons and cells in step.
  for (uint32_t i = 0; i < count && 8 + 2 * i + 1 < layout->bytes.size(); ++i)
    if (word(4 + i)) buttons.push_back(word(4 + i));
  return buttons;
}

void addStrip(Sheet& sheet, const std::vector<PeResource>& all, const PeResource& res) {
  Image strip;
  if (!decodeDib(res.bytes, false, kSeeThroughMark, strip)) {
    sheet.heading("BITMAP " + std::to_string(res.id) + ": CANNOT BE DECODED");
    return;
  }
  // The bit count in a BITMAPINFOHEADER, read only once decodeDib has accepted the bytes.
  uint32_t bpp = uint32_t(res.bytes[14]) | uint32_t(res.bytes[15]) << 8;
  std::string toolbar;
  std::vector<uint32_t> buttons = toolbarButtons(all, res.id, toolbar);
  // Cells are square-ish and as tall as the strip, except the 32-wide cells
  // of the one strip whose cells are wider than tall.
  int cellW = strip.height;
  if (!buttons.empty())
    cellW = strip.width / int(buttons.size());
  else if (strip.width == 688)
    cellW = 32;
  else if (strip.width == 90)
    cellW = 18;
  int cells = strip.width / cellW;
  sheet.heading("BITMAP " + std::to_string(res.id) + "  " + std::to_string(strip.width) + "X" +
                std::to_string(strip.height) + "  " + std::to_string(bpp) + " BIT  " + std::to_string(cells) +
                " CELLS OF " + std::to_string(cellW) + "X" + std::to_string(strip.height) + toolbar);

  Image one = makeImage(kSheetWidth, strip.height + 8, kPaper);
  blit(one, kMargin, 4, strip, kPaper);
  sheet.add(std::move(one));

  int tileW = cellW * kZoom + 1, gap = 14;
  // n tiles need only n - 1 gaps, so one gap is added to the room before dividing. Cells 16 wide
  // give tiles of 129, and (1416 + 14) / 143 = 10 per row.
  int perRow = (kSheetWidth - 2 * kMargin + gap) / (tileW + gap);
  for (int first = 0; first < cells; first += perRow) {
    // 12 rows for the cell number, the zoomed cell, then 16 rows for the button's id or just 4 of
    // space when there are no ids.
    int rowH = 12 + strip.height * kZoom + 1 + (buttons.empty() ? 4 : 16);
    Image row = makeImage(kSheetWidth, rowH, kPaper);
    for (int c = first; c < cells && c < first + perRow; ++c) {
      int x = kMargin + (c - first) * (tileW + gap);
      drawText(row, x, 0, std::to_string(c).c_str(), kCellLine, 2);
      blit(row, x, 12, zoomed(crop(strip, c * cellW, cellW), kPaper), kPaper);
      // Rounding can give more cells than buttons: 100 pixels for 30 buttons make cells 3 wide,
      // thus 33 of them.
      if (c < int(buttons.size()))
        drawText(row, x, 12 + strip.height * kZoom + 4, std::to_string(buttons[size_t(c)]).c_str(), kText, 2);
    }
    sheet.add(std::move(row));
  }
}

void addIconGroup(Sheet& sheet, const std::vector<PeResource>& all, const PeResource& group) {
  const std::vector<uint8_t>& g = group.bytes;
  auto u16 = [&](size_t at) { return uint32_t(g[at]) | uint32_t(g[at + 1]) << 8; };
  if (g.size() < 6) return sheet.heading("ICON GROUP " + std::to_string(group.id) + ": DAMAGED");
  uint32_t count = u16(4);
  sheet.heading("ICON GROUP " + std::to_string(group.id) + "  " + std::to_string(count) +
                (count == 1 ? " IMAGE" : " IMAGES"));
  // A 6-byte header is followed by entries of 14 bytes, and an entry is read only when it lies
  // wholly inside the data: 50 bytes hold three, whatever count says.
  for (uint32_t i = 0; i < count && 6 + 14 * (i + 1) <= g.size(); ++i) {
    size_t e = 6 + 14 * i;
    uint32_t bits = u16(e + 6), id = u16(e + 12), colours = g[e + 2];
    const PeResource* image = findResource(all, kIcon, id);
    Image pic;
    // A bad image gets a line of its own and the loop goes on, so the group's other images are
    // still shown.
    if (!image || !decodeDib(image->bytes, true, kSeeThroughMark, pic)) {
      sheet.heading("  IMAGE " + std::to_string(id) + ": MISSING OR DAMAGED", 1);
      continue;
    }
    sheet.heading("  IMAGE " + std::to_string(id) + "  " + std::to_string(pic.width) + "X" +
                      std::to_string(pic.height) + "  " + std::to_string(bits) + " BIT  COLOUR COUNT " +
                      std::to_string(colours) + "  ON LIGHT AND DARK",
                  1);
    Image row = makeImage(kSheetWidth, pic.height * kZoom + 1 + 8, kPaper);
    int x = kMargin;
    // Both backgrounds at real size, then both zoomed. For a picture 32 wide the four start at x =
    // 12, 60, 108 and 380.
    for (Rgb back : {kLight, kDark}) {
      fillRect(row, x, 0, pic.width + 8, pic.height + 8, back);
      blit(row, x + 4, 4, pic, back);
      x += pic.width + 16;
    }
    for (Rgb back : {kLight, kDark}) {
      blit(row, x, 0, zoomed(pic, back), back);
      x += pic.width * kZoom + 16;
    }
    sheet.add(std::move(row));
  }
}

}  // namespace

Image contactSheet(const std::vector<PeResource>& resources) {
  Sheet sheet;
  sheet.heading("ICON SET OF THE MODULE, READ BACK FROM ITS RESOURCES", 3);
  // Trying every 16-bit id puts the sheet in id order, however the resources are ordered in the
  // list.
  for (uint32_t id = 0; id < 0x10000; ++id)
    if (const PeResource* res = findResource(resources, kBitmap, id)) addStrip(sheet, resources, *res);
  for (uint32_t id = 0; id < 0x10000; ++id)
    if (const PeResource* res = findResource(resources, kGroupIcon, id)) addIconGroup(sheet, resources, *res);
  return sheet.join();
}
