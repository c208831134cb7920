#pragma once
#include "image.h"

// Single cards of the address book, drawn like the front card of the
// address-card stack (same outline, paper, portrait and writing) so the
// card buttons and the stack read as one family.  Each paints with its top
// left corner at (x, y); the address and writing cards are 15 x 11.
constexpr int kCardTbWidth = 15;
constexpr int kCardTbHeight = 11;

// paintAddressCardTb: a portrait at the left, a red name line and grey
// address lines at the right.
void paintAddressCardTb(Image& img, int x, int y);

// paintPortraitCardTb: an upright 14 x 14 photo card given over to a girl's
// portrait: fair hair to the shoulders, a red ribbon, a pink dress.
constexpr int kPortraitCardTbWidth = 14;
constexpr int kPortraitCardTbHeight = 14;
void paintPortraitCardTb(Image& img, int x, int y);

// paintWritingCardTb: the card with lines of writing only, the one a pen
// is laid on.
void paintWritingCardTb(Image& img, int x, int y);
