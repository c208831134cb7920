/*
 * Finds a toolbar resource in a loaded module and decodes its 16-bit words into a ToolbarLayout,
 * checking the resource's size before the header and again before the items.
 */
#include "toolbar_layout.h"

namespace {
constexpr WORD kToolbarLayoutType = 241;
constexpr DWORD kHeaderWords = 4;
}  // namespace

bool readToolbarLayout(HMODULE module, int id, ToolbarLayout* layout) {
  HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(kToolbarLayoutType));
  if (found == nullptr) return false;
  DWORD bytes = SizeofResource(module, found);
  HGLOBAL loaded = LoadResource(module, found);
  const unsigned char* data = loaded ? static_cast<const unsigned char*>(LockResource(loaded)) : nullptr;
  if (data == nullptr || bytes < 2 * kHeaderWords) return false;
  auto word = [data](DWORD i) { return static_cast<uint16_t>(data[2 * i] | data[2 * i + 1] << 8); };
  layout->version = word(0);
  layout->buttonWidth = word(1);
  layout->buttonHeight = word(2);
  layout->itemCount = word(3);
  // The limit is tested first so the items fit the array. With 3 items the resource must hold 2 *
  // (4 + 3) = 14 bytes; extra bytes are accepted.
  if (layout->itemCount > kMostToolbarItems || bytes < 2 * (kHeaderWords + layout->itemCount)) return false;
  layout->buttonCount = 0;
  for (int i = 0; i < layout->itemCount; ++i) {
    layout->items[i] = word(kHeaderWords + i);
    if (layout->items[i] != 0) ++layout->buttonCount;
  }
  return true;
}
