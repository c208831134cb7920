/*
 * Draws a strip of icon cells as they look on each button face, one band per face. facesSheet
 * first computes the sheet's size, then moves y down through the same heights while it paints: the
 * face's name, an enabled and a greyed row at actual size, then numbered cells enlarged. Each cell
 * is cut from the strip by cellOf, put on the face by slot and copied by blit.
 */
#include "faces_sheet.h"

#include <string>

#include "greyed.h"
#include "label_font.h"
#include "primitives.h"

namespace {

const Rgb kSheet = rgb(72, 80, 104), kText = rgb(255, 255, 255);
const int kMargin = 8, kPad = 3, kScale = 4, kPerLine = 10, kGap = 4, kTagWidth = 32;

// Cells lie side by side: with w = 16, cell 3 starts at x = 48.
Image cellOf(const Image& strip, int cell, int w, int h) {
  Image out = makeImage(w, h, rgb(0, 0, 0));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.set(x, y, strip.at(cell * w + x, y));
  return out;
}

// slot: the cell as a button shows it, with face round it on every side.
Image slot(const Image& cell, Rgb mask, const ButtonFace& face, bool greyed) {
  Image drawn = greyed ? greyedOnFace(cell, mask, face) : onFace(cell, mask, face);
  Image out = makeImage(drawn.width + 2 * kPad, drawn.height + 2 * kPad, face.face);
  for (int y = 0; y < drawn.height; ++y)
    for (int x = 0; x < drawn.width; ++x) out.set(x + kPad, y + kPad, drawn.at(x, y));
  return out;
}

// Source pixel (2, 1) at scale 4 fills the 4 by 4 block whose corner is x0 + 8, y0 + 4.
void blit(Image& dst, int x0, int y0, const Image& src, int scale) {
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) fillRect(dst, x0 + x * scale, y0 + y * scale, scale, scale, src.at(x, y));
}

}  // namespace

Image facesSheet(const Image& strip, int cells, int cellWidth, int cellHeight, Rgb mask) {
  const int slotW = cellWidth + 1 + 2 * kPad, slotH = cellHeight + 1 + 2 * kPad;
  // Rounds up: 23 cells give (23 + 9) / 10 = 3 lines.
  const int lines = (cells + kPerLine - 1) / kPerLine, perLine = cells < kPerLine ? cells : kPerLine;
  const int numberH = kLabelHeight * 2 + 3;
  // Must equal what the painting loop adds to y for one face, apart from its closing kMargin; a
  // height changed in one place only makes bands run off the sheet or leaves a gap.
  const int bandH = kLabelHeight * 2 + 6 + 2 * slotH + 8 + lines * (numberH + 2 * slotH * kScale + 2 + 8);
  const int width1x = kTagWidth + cells * slotW, width4x = perLine * (slotW * kScale + kGap);
  Image sheet = makeImage(2 * kMargin + (width1x > width4x ? width1x : width4x),
                          kMargin + buttonFaceCount() * (bandH + kMargin), kSheet);

  int y = kMargin;
  for (int f = 0; f < buttonFaceCount(); ++f) {
    const ButtonFace& face = buttonFaces()[f];
    paintLabel(sheet, kMargin, y, face.name, 2, kText);
    y += kLabelHeight * 2 + 6;
    for (int greyed = 0; greyed < 2; ++greyed) {
      paintLabel(sheet, kMargin, y + (slotH - kLabelHeight) / 2, greyed ? "GREYED" : "ENABLED", 1, kText);
      for (int i = 0; i < cells; ++i)
        blit(sheet, kMargin + kTagWidth + i * slotW, y,
             slot(cellOf(strip, i, cellWidth, cellHeight), mask, face, greyed), 1);
      y += slotH;
    }
    y += 8;
    for (int line = 0; line < lines; ++line) {
      for (int k = 0; k < kPerLine && line * kPerLine + k < cells; ++k) {
        int i = line * kPerLine + k, x = kMargin + k * (slotW * kScale + kGap);
        paintLabel(sheet, x, y, std::to_string(i).c_str(), 2, kText);
        Image cell = cellOf(strip, i, cellWidth, cellHeight);
        blit(sheet, x, y + numberH, slot(cell, mask, face, false), kScale);
        blit(sheet, x, y + numberH + slotH * kScale + 2, slot(cell, mask, face, true), kScale);
      }
      y += numberH + 2 * slotH * kScale + 2 + 8;
    }
    y += kMargin;
  }
  return sheet;
}
