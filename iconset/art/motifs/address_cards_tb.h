#pragma once
#include "../image.h"

// A stack of address cards: two cards peeking out behind the front one,
// which shows a small portrait and lines of an address.  A 16x16 picture
// whose top left corner is (x, y); painted at (cell left + 2, 1) it stands
// centred in a 20x19 toolbar cell.
constexpr int kAddressCardsTbWidth = 16;
constexpr int kAddressCardsTbHeight = 16;

// paintAddressCardsTb: paints the stack; clipped by the image.
void paintAddressCardsTb(Image& img, int x, int y);
