#pragma once
#include "../image.h"

// A keyboard with a hand above it pressing a key with its index finger.
// A 16x16 picture whose top left corner is (x, y); painted at (cell left +
// 2, 1) it stands centred in a 20x19 toolbar cell.
constexpr int kKeyboardHandTbWidth = 16;
constexpr int kKeyboardHandTbHeight = 16;

// paintKeyboardHandTb: paints keyboard and hand; clipped by the image.
void paintKeyboardHandTb(Image& img, int x, int y);
