#pragma once
#include <vector>

#include "image.h"

// Icon images are drawn like strips, with one extra colour: see-through.
// The writer turns it into mask bit 1 over colour index 0 (black), the only
// combination that shows the screen unchanged.
constexpr Rgb kSeeThrough = rgb(1, 254, 3);

struct IconImage {
  int id;                // icon image resource identifier
  int size;              // 16 or 32
  int bitsPerPixel;      // 4: standard 16 colours only; 8
  int colourCountField;  // what the directory entry's colour count reads
  Image pixels;          // size x size; kSeeThrough where transparent
};

struct IconGroup {
  int id;                         // group icon resource identifier
  std::vector<IconImage> images;  // in directory order
};

struct IconImageSpec {
  int id, size, bitsPerPixel, colourCountField;
};

struct IconGroupSpec {
  int id;
  IconImageSpec images[4];
  int imageCount;
  void (*draw)(IconGroup& group);
};

// iconGroupSpecs / iconGroupSpecCount: the 8 groups, in the order their
// images are numbered (101, 116, 117, 115, 118, 119, 120, 121).
const IconGroupSpec* iconGroupSpecs();
int iconGroupSpecCount();
// drawIconGroup: the group with every image see-through, then drawn.
IconGroup drawIconGroup(const IconGroupSpec& spec);

// One drawing function per group, each in icons/iconNNN.cpp.  Each fills
// every image of its group (16 and 32 pixel images of one group show the
// same picture at two sizes).
void drawIcon101(IconGroup& group);
void drawIcon115(IconGroup& group);
void drawIcon116(IconGroup& group);
void drawIcon117(IconGroup& group);
void drawIcon118(IconGroup& group);
void drawIcon119(IconGroup& group);
void drawIcon120(IconGroup& group);
void drawIcon121(IconGroup& group);
