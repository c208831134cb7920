#pragma once
#include "image.h"

// drawText: text in a 3x5 pixel font (digits, capital letters, space and a
// few signs), each glyph scaled by `scale`, starting at (x, y).  Returns the
// x behind the text.  Characters without a glyph are drawn as a blank.
int drawText(Image& img, int x, int y, const char* text, Rgb colour, int scale = 1);
// textWidth: how wide drawText would draw text.
int textWidth(const char* text, int scale = 1);
