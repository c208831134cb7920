#pragma once
// A toolbar layout as a client reads it from a plug-in: resource type 241,
// little-endian 16-bit words: version, button width, button height, item
// count, then one command identifier per item, 0 for a separator.
#include <windows.h>

#include <cstdint>

constexpr int kMostToolbarItems = 256;

struct ToolbarLayout {
  int version = 0;
  int buttonWidth = 0;
  int buttonHeight = 0;
  int itemCount = 0;
  uint16_t items[kMostToolbarItems] = {};
  int buttonCount = 0;  // items other than 0
};

// Reads layout `id` of `module` into `layout` (not null).  False when the
// module has no such resource, or it is shorter than its item count says,
// or it holds more items than kMostToolbarItems; `layout` is then
// unspecified.
bool readToolbarLayout(HMODULE module, int id, ToolbarLayout* layout);
