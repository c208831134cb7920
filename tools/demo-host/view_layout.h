#pragma once
// How the client view is laid out: each picture's controls stand under a
// label as one block, and the blocks flow left to right in rows.
#include <windows.h>

constexpr int kMostBlocks = 48;
constexpr int kMostParts = 4;
constexpr int kLongestLabel = 160;
constexpr int kViewMargin = 8;
constexpr int kViewGap = 12;  // between blocks, rows and sections
// Blocks wrap to a new row before a row grows wider than this.
constexpr int kWidestRow = 1060;

// A label with the controls under it, placed as one piece.
struct Block {
  HWND label = nullptr;
  HWND parts[kMostParts] = {};
  POINT offsets[kMostParts] = {};  // from the block's top left
  int partCount = 0;
  int width = 0;
  int height = 0;
};

// The window the blocks stand in, its font and the blocks made so far.
struct ViewLayout {
  HWND window = nullptr;
  HFONT font = nullptr;
  Block blocks[kMostBlocks];
  int blockCount = 0;
  wchar_t texts[kMostBlocks][kLongestLabel] = {};  // the labels' texts
};

// Width in pixels of `text` (not null) in the layout's font.
int textWidth(const ViewLayout& layout, const wchar_t* text);

// A visible child of the layout's window, in its font, at 0,0 until laid
// out; null when the system refuses it.
HWND makeChild(ViewLayout& layout, const wchar_t* className, const wchar_t* text, DWORD style, int width, int height);

// A new block labelled with `format` and what follows, as swprintf takes
// them (wide strings by %ls); null when there is no room for another block.
Block* beginBlock(ViewLayout& layout, const wchar_t* format, ...);

// Puts `part` (of `width` by `height`) at `x`, `y` under the label of
// `block`.  Ignores a null block or part, and parts beyond kMostParts.
void addPart(Block* block, HWND part, int x, int y, int width, int height);

// Places the blocks from `firstBlock` on, rows starting at `top`, and
// returns `sofar` grown to take them in, margins included.
SIZE layOut(ViewLayout& layout, int firstBlock, int top, SIZE sofar);
