/*
 * Builds labelled groups of child controls and arranges them in rows. beginBlock creates the label
 * and claims the next slot, addPart records a control and grows the block's bounds, and layOut
 * moves the windows using those recorded sizes. The ViewLayout passed along holds the blocks and
 * the font, so a part added after layOut stays unplaced until layOut runs over its block again.
 */
#include "view_layout.h"

#include <cstdarg>
#include <cwchar>

namespace {
constexpr int kLabelHeight = 16;
constexpr int kUnderLabel = kLabelHeight + 2;
}  // namespace

int textWidth(const ViewLayout& layout, const wchar_t* text) {
  HDC dc = GetDC(layout.window);
  // GetDC hands out a context with its default font, so the layout's font must be selected before
  // measuring.
  HGDIOBJ old = SelectObject(dc, layout.font);
  SIZE size = {};
  GetTextExtentPoint32W(dc, text, static_cast<int>(std::wcslen(text)), &size);
  SelectObject(dc, old);
  ReleaseDC(layout.window, dc);
  return size.cx;
}

HWND makeChild(ViewLayout& layout, const wchar_t* className, const wchar_t* text, DWORD style, int width, int height) {
  HWND child = CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, width, height, layout.window,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
  if (child != nullptr) SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(layout.font), FALSE);
  return child;
}

Block* beginBlock(ViewLayout& layout, const wchar_t* format, ...) {
  if (layout.blockCount == kMostBlocks) return nullptr;
  Block& block = layout.blocks[layout.blockCount];
  wchar_t* text = layout.texts[layout.blockCount];
  ++layout.blockCount;
  va_list arguments;
  va_start(arguments, format);
  std::vswprintf(text, kLongestLabel, format, arguments);
  va_end(arguments);
  int width = textWidth(layout, text) + 2;
  block.label = makeChild(layout, L"STATIC", text, SS_LEFT | SS_NOPREFIX, width, kLabelHeight);
  block.width = width;
  block.height = kLabelHeight;
  return &block;
}

void addPart(Block* block, HWND part, int x, int y, int width, int height) {
  if (block == nullptr || part == nullptr || block->partCount == kMostParts) return;
  block->parts[block->partCount] = part;
  // Offsets count from the block's top, so a part at y 0 lands at 18, and one 20 high makes the
  // block 38 high.
  block->offsets[block->partCount] = {x, kUnderLabel + y};
  ++block->partCount;
  if (x + width > block->width) block->width = x + width;
  if (kUnderLabel + y + height > block->height) block->height = kUnderLabel + y + height;
}

SIZE layOut(ViewLayout& layout, int firstBlock, int top, SIZE sofar) {
  int x = kViewMargin;
  int y = top;
  int rowHeight = 0;
  for (int i = firstBlock; i < layout.blockCount; ++i) {
    Block& block = layout.blocks[i];
    // The first test keeps a block wider than the limit in the row it starts. Otherwise, at x 500
    // a width of 560 still fits and 561 wraps.
    if (x > kViewMargin && x + block.width > kWidestRow) {
      x = kViewMargin;
      y += rowHeight + kViewGap;
      rowHeight = 0;
    }
    SetWindowPos(block.label, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    for (int p = 0; p < block.partCount; ++p) {
      SetWindowPos(block.parts[p], nullptr, x + block.offsets[p].x, y + block.offsets[p].y, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER);
    }
    x += block.width + kViewGap;
    // x already includes the gap after this block: one block 100 wide leaves x at 120, and the
    // width needed is 120 - 12 + 8 = 116.
    if (x - kViewGap + kViewMargin > sofar.cx) sofar.cx = x - kViewGap + kViewMargin;
    if (block.height > rowHeight) rowHeight = block.height;
  }
  sofar.cy = y + rowHeight + kViewMargin;
  return sofar;
}
