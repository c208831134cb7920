#pragma once
#include "../image.h"

// The toolbar "paste" picture: a brown clipboard with its metal clip, a
// written sheet lying over its lower right.  A 16x16 picture whose top left
// corner is (x, y); painted at (cell left + 2, 1) it stands centred in a
// 20x19 toolbar cell.
constexpr int kClipboardTbWidth = 16;
constexpr int kClipboardTbHeight = 16;

// paintClipboardTb: paints board, clip and sheet; clipped by the image.
void paintClipboardTb(Image& img, int x, int y);
