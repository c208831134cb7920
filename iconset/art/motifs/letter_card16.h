#pragma once
#include "../image.h"

// A letter card: a white card with a stamp at the top right, two short
// lines of a greeting and three of an address, held in a square frame whose
// colour tells the two kinds of card apart (black or grey).  Fills the whole
// 16x16 box at (x, y).

struct LetterCardInks {
  Rgb frameOuter, frameInner;  // the 2-pixel frame, outer ring first
  Rgb card, cardShade;         // the card and its shaded bottom and right
  Rgb stampEdge, stamp;        // the stamp
  Rgb writing, address;        // greeting lines, address lines
};

// letterCardInks8 / letterCardInks4: the card's own inks from the palette
// ramps or from the standard 16, around the frame colours given.
LetterCardInks letterCardInks8(Rgb frameOuter, Rgb frameInner);
LetterCardInks letterCardInks4(Rgb frameOuter, Rgb frameInner);

// paintLetterCard16: the framed card in those inks.
void paintLetterCard16(Image& img, int x, int y, const LetterCardInks& inks);
