#pragma once
#include "../image.h"

// The paper clip of the attach button: one wire bent into a narrow loop
// nested in a wide one, the free end standing open between them, upright in
// 13 x 17 (the editor bar's tall cell).  (x, y) is the top left corner.  The
// message list draws a clip of its own, lying in its short row.
constexpr int kPaperClipLong = 17;
constexpr int kPaperClipShort = 13;
// A light rim runs round the wire on the background, so that both loops
// still read on a dark toolbar, where the dark outline melts away.  It takes
// the column left and right of the box as well, never a row above or below,
// which the cell keeps as its empty margin.
void paintPaperClip(Image& img, int x, int y, Rgb background);
