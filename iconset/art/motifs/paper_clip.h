#pragma once
#include "../image.h"

// The paper clip of the attach button and the message list's attachment
// column: one wire bent into a narrow loop nested in a wide one, the free end
// standing open between them.  Upright it is 13 x 17 (the editor bar's tall
// cell); on its side, for the list's short row, the same drawing turned so
// that the narrow loop points left, 17 x 13.  (x, y) is the top left corner.
constexpr int kPaperClipLong = 17;
constexpr int kPaperClipShort = 13;
// A light rim runs round the wire on the background, so that both loops
// still read on a dark toolbar, where the dark outline melts away.  It takes
// the column left and right of the box as well, never a row above or below,
// which both cells keep as their empty margin.
void paintPaperClip(Image& img, int x, int y, bool onItsSide, Rgb background);
